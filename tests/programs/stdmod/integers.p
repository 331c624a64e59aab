PROGRAM integers(OUTPUT);
{ DIV truncates toward zero and MOD lies in 0 .. j - 1, for every sign and at the ends of the
  range, where -2147483648 DIV -1 wraps like the other INTEGER operations. }
VAR least, most: INTEGER;

PROCEDURE divide(i, j: INTEGER);
BEGIN
  WRITE(' ', i DIV j:1)
END;

PROCEDURE remainder(i, j: INTEGER);
BEGIN
  WRITE(' ', i MOD j:1)
END;

BEGIN
  most := 2147483647;
  least := -most - 1;
  divide(7, 2); divide(-7, 2); divide(7, -2); divide(-7, -2); divide(0, -5); divide(6, 3);
  WRITELN;
  { expect:  3 -3 -3 3 0 2 }
  divide(least, -1); divide(least, 2); divide(least, 3); divide(least, -3); divide(least, least);
  divide(most, least); divide(5, least); divide(most, -1);
  WRITELN;
  { expect:  -2147483648 -1073741824 -715827882 715827882 1 0 0 -2147483647 }

  remainder(7, 3); remainder(-7, 3); remainder(-6, 3); remainder(-7, 2); remainder(-4, 2);
  remainder(0, 5); remainder(7, 1); remainder(-1, 10);
  WRITELN;
  { expect:  1 2 0 1 0 0 0 9 }
  remainder(least, 3); remainder(least, most); remainder(-1, most); remainder(most, most);
  remainder(least, 2);
  WRITELN;
  { expect:  1 2147483646 2147483646 0 0 }

  { ABS and SQR of an INTEGER; SQR wraps like every product. }
  WRITELN(ABS(-5), ' ', ABS(0), ' ', ABS(-most), ' ', SQR(-12), ' ', SQR(-46341));
  { expect: 5 0 2147483647 144 -2147479015 }
  { ABS and SQR of a REAL. }
  WRITELN(ABS(-2.5):1:2, ' ', ABS(0.75):1:2, ' ', SQR(-1.5):1:3, ' ', SQR(0.1) = 0.010000000000000002);
  { expect: 2.50 0.75 2.250 TRUE }
END.
