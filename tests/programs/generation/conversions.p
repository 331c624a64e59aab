PROGRAM conversions(OUTPUT);
{ A conversion function is named like the type it gives, and assigns its result by that name:
  a record result as a whole, an array result element by element. An argument of the other type
  goes through it where the type is wanted. }
TYPE celsius = RECORD deg: REAL END;
     pair = ARRAY [1..2] OF INTEGER;
VAR c: celsius; p: pair;

FUNCTION celsius(fahrenheit: REAL): celsius;
VAR t: celsius;
BEGIN
  t.deg := (fahrenheit - 32) * 5 / 9;
  celsius := t
END;

FUNCTION pair(n: INTEGER): pair;
BEGIN
  pair[1] := n; pair[2] := n * n
END;

PROCEDURE show(x: celsius);
BEGIN WRITELN(x.deg:6:1) END;

BEGIN
  c := celsius(212.0); show(c);
  { expect:  100.0 }
  show(celsius(-40.0));
  { expect:  -40.0 }
  show(50.0);
  { expect:   10.0 }
  p := pair(7);
  WRITELN(p[1]:3, p[2]:3)
  { expect:   7 49 }
END.
