PROGRAM results(OUTPUT);
{ Operators and functions whose results are arrays or sets, nested in one another, with other
  arguments before and after; the bounds of dynamic arrays counted by dimension from 1. }
TYPE triple = ARRAY [1..3] OF INTEGER;
     digits = SET OF 0..9;
VAR a, b, c: triple;
    s: digits;
    m: DYNAMIC ARRAY [2..4, -1..5, 0..1] OF INTEGER;
    k: INTEGER;

OPERATOR + (x, y: triple) sum: triple;
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO 3 DO sum[k] := x[k] + y[k]
END;

OPERATOR * (x: triple; f: INTEGER) scaled: triple;
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO 3 DO scaled[k] := f * x[k]
END;

OPERATOR ** (x: digits; n: INTEGER) shifted: digits;
VAR k: INTEGER;
BEGIN
  shifted := [];
  FOR k := 0 TO 9 - n DO IF k IN x THEN shifted := shifted + [k + n]
END;

FUNCTION between(low: INTEGER; x: triple; high: INTEGER): digits;
VAR k: INTEGER;
    found: digits;
BEGIN
  found := [];
  FOR k := 1 TO 3 DO IF (x[k] >= low) AND (x[k] <= high) THEN found := found + [x[k]];
  between := found
END;

FUNCTION first(x: triple): INTEGER; BEGIN first := x[1] END;

BEGIN
  FOR k := 1 TO 3 DO BEGIN a[k] := k; b[k] := 10 * k; c[k] := k END;
  a := a + b * 2 + a;
  WRITELN(a[1], ' ', a[2], ' ', a[3], ' ', first(b + a * 3));
  { expect: 22 44 66 76 }
  s := between(0, a * 0 + b * 0 + a * 0, 9) + (between(2, c, 3) ** 2);
  FOR k := 0 TO 9 DO IF k IN s THEN WRITE(k:2);
  WRITELN;
  { expect:  0 4 5 }
  WRITELN(LBOUND(m), UBOUND(m), ' ', LBOUND(m, 2), ' ', UBOUND(m, 2), ' ', LBOUND(m, 3), UBOUND(m, 3));
  { expect: 24 -1 5 01 }
END.
