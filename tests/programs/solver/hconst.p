PROGRAM hconst(OUTPUT);
{ BESETZE_HCONST fills the table with lcm(1, 2, ..., 2i - 1), the least common multiple of the }
{ denominators of a Hilbert matrix of order i. The expected values are those multiples, computed }
{ in integers; every digit of the REALs is shown. }
USE demouse;
VAR table: HCONSTTABLE;
    i: INTEGER;
BEGIN
  BESETZE_HCONST(table);
  FOR i := 1 TO 21 DO WRITELN(i : 2, ' ', table[i] : 22 : 1);
  { expect:  1                    1.0 }
  { expect:  2                    6.0 }
  { expect:  3                   60.0 }
  { expect:  4                  420.0 }
  { expect:  5                 2520.0 }
  { expect:  6                27720.0 }
  { expect:  7               360360.0 }
  { expect:  8               360360.0 }
  { expect:  9             12252240.0 }
  { expect: 10            232792560.0 }
  { expect: 11            232792560.0 }
  { expect: 12           5354228880.0 }
  { expect: 13          26771144400.0 }
  { expect: 14          80313433200.0 }
  { expect: 15        2329089562800.0 }
  { expect: 16       72201776446800.0 }
  { expect: 17      144403552893600.0 }
  { expect: 18      144403552893600.0 }
  { expect: 19     5342931457063200.0 }
  { expect: 20     5342931457063200.0 }
  { expect: 21   219060189739591200.0 }
END.
