PROGRAM write(OUTPUT);
USE iostd;
{ WRITE of a REAL in each of its forms, of a STRING and a BOOLEAN with and without a width, and
  PAGE. The digits are those of the exact value of each REAL, rounded once as asked. }
VAR s: STRING[8];
    f: TEXT;
    c: CHAR;

{ x; x : w; x : w : d; x : w : d : rounding, with the widths too small, right and left. }
PROCEDURE formats(x: REAL);
BEGIN
  WRITELN(x, x:12, x:5, '|');
  WRITELN(x:12:3, x:1:2, x:-12:3, '|');
  WRITELN(x:1:17:-1, ' ', x:1:17:1, x:16:0:-1, x:16:0:1)
END;

BEGIN
  formats(1.0);
  { expect:  1.000000000000000E+000 1.0000E+000 1.0E+000| }
  { expect:        1.0001.00 1.000      | }
  { expect: 1.00000000000000000 1.00000000000000000 1.00000000E+000 1.00000000E+000 }
  formats(-2.5);
  { expect: -2.500000000000000E+000-2.5000E+000-2.5E+000| }
  { expect:       -2.500-2.50-2.500      | }
  { expect: -2.50000000000000000 -2.50000000000000000-2.50000000E+000-2.50000000E+000 }
  formats(0.1);
  { expect:  1.000000000000000E-001 1.0000E-001 1.0E-001| }
  { expect:        0.1000.10 0.100      | }
  { expect: 0.10000000000000000 0.10000000000000001 1.00000000E-001 1.00000001E-001 }
  formats(1 / 3);
  { expect:  3.333333333333333E-001 3.3333E-001 3.3E-001| }
  { expect:        0.3330.33 0.333      | }
  { expect: 0.33333333333333331 0.33333333333333332 3.33333333E-001 3.33333334E-001 }
  formats(123456.789);
  { expect:  1.234567890000000E+005 1.2346E+005 1.2E+005| }
  { expect:   123456.789123456.79 123456.789 | }
  { expect: 123456.78900000000430736 123456.78900000000430737 1.23456789E+005 1.23456790E+005 }
  formats(1.0E22);
  { expect:  1.000000000000000E+022 1.0000E+022 1.0E+022| }
  { expect: 10000000000000000000000.00010000000000000000000000.0010000000000000000000000.000| }
  { expect: 10000000000000000000000.00000000000000000 10000000000000000000000.00000000000000000 1.00000000E+022 1.00000000E+022 }
  formats(-1.0E-300);
  { expect: -1.000000000000000E-300-1.0000E-300-1.0E-300| }
  { expect:        0.0000.00 0.000      | }
  { expect: -0.00000000000000001 0.00000000000000000-1.00000001E-300-1.00000000E-300 }
  formats(0.125);
  { expect:  1.250000000000000E-001 1.2500E-001 1.2E-001| }
  { expect:        0.1250.12 0.125      | }
  { expect: 0.12500000000000000 0.12500000000000000 1.25000000E-001 1.25000000E-001 }
  formats(-0.001);
  { expect: -1.000000000000000E-003-1.0000E-003-1.0E-003| }
  { expect:       -0.0010.00-0.001      | }
  { expect: -0.00100000000000001 -0.00100000000000000-1.00000001E-003-1.00000000E-003 }
  formats(0.0);
  { expect:  0.000000000000000E+000 0.0000E+000 0.0E+000| }
  { expect:        0.0000.00 0.000      | }
  { expect: 0.00000000000000000 0.00000000000000000 0.00000000E+000 0.00000000E+000 }
  formats(-0.0);
  { expect:  0.000000000000000E+000 0.0000E+000 0.0E+000| }
  { expect:        0.0000.00 0.000      | }
  { expect: 0.00000000000000000 0.00000000000000000 0.00000000E+000 0.00000000E+000 }
  WRITELN(1.0E300, '|', -1.0E300:10:0:1, '|', COMP(1.0, -1074):30, '|', 2.0:-30, '|');
  { expect:  1.000000000000000E+300|-1.00E+300| 4.9406564584124654417657E-324| 2.0000000000000000000000E+000| }

  { A STRING or a BOOLEAN is justified in its field, or cut to it. }
  s := 'abc';
  WRITELN(s, '|', s:5, '|', s:-5, '|', s:2, '|', s:0, '|', 'xyz':4, '|', 'xyz':-4, '|');
  { expect: abc|  abc|abc  |ab|| xyz|xyz | }
  WRITELN(TRUE, '|', FALSE, '|', TRUE:6, '|', FALSE:-7, '|', TRUE:2, '|', 5 > 4:5, '|');
  { expect: TRUE|FALSE|  TRUE|FALSE  |TR| TRUE| }

  { PAGE puts a form feed. }
  REWRITE(f, 8);
  WRITE(f, 'a');
  PAGE(f);
  WRITELN(f, 'b');
  RESET(f);
  WHILE NOT EOLN(f) DO BEGIN READ(f, c); WRITE(ORD(c):3) END;
  WRITELN;
  { expect:  97 12 98 }
  WRITE('<');
  PAGE;
  WRITELN('>');
  { expect: <> }
END.
