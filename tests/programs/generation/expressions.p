PROGRAM expressions(OUTPUT);
{ Operators keep the grouping of the source whatever C's own precedence, literals keep every
  character, and DIV and MOD follow the dialect for all signs. }
TYPE row = ARRAY [1..3] OF INTEGER;
     rowptr = ^row;
VAR a, b, c, i: INTEGER;
    p, q: BOOLEAN;
    r: rowptr;
    x: REAL;
    ch: CHAR;
BEGIN
  a := 10; b := 4; c := 3;
  p := TRUE; q := FALSE;

  { The grouping of differences, products and negations. }
  WRITELN(a - (b - c), ' ', (a - b) - c, ' ', a * (b + c), ' ', a + b * c);
  { expect: 9 3 70 22 }
  WRITELN(-a + b, ' ', -(a + b), ' ', b * -c, ' ', -(-a));
  { expect: -6 -14 -12 10 }

  { NOT binds to the whole relation it is given. }
  WRITELN(NOT (a = b), ' ', NOT (a > b) OR q, ' ', NOT p AND q, ' ', NOT (p AND q));
  { expect: TRUE FALSE FALSE TRUE }
  WRITELN((a < b) = q, ' ', (a > b) <> q);
  { expect: TRUE TRUE }

  { A dereferenced pointer to an array is indexed as a whole. }
  NEW(r);
  FOR i := 1 TO 3 DO r^[i] := i * i;
  WRITELN(r^[1] + r^[2] * r^[3]);
  { expect: 37 }
  DISPOSE(r);

  { DIV truncates toward zero; MOD lies in 0..b-1. }
  WRITELN((-7) DIV 2, ' ', 7 DIV (-2), ' ', (-7) MOD 3, ' ', 7 MOD 3, ' ', (-6) MOD 3);
  { expect: -3 -3 2 1 0 }

  { Characters and texts that C must escape. }
  ch := '''';
  WRITELN(ch, '\', '?', '"', '??=', 'it''s');
  { expect: '\?"??=it's }
  WRITELN(ORD('\'), ' ', ORD(CHR(255)), ' ', ORD(CHR(0)));
  { expect: 92 255 0 }

  { A REAL literal is its exact decimal value, rounded once. }
  x := 0.1;
  WRITELN(x * 3 = 0.3, ' ', x + 0.2 = 0.30000000000000004, ' ', 1.0E308 < 1.7976931348623157E308);
  { expect: FALSE TRUE TRUE }

  { Extreme INTEGERs survive being written as C literals. }
  a := -2147483647 - 1;
  WRITELN(a, ' ', a + 1, ' ', -a = a);
  { expect: -2147483648 -2147483647 TRUE }
END.
