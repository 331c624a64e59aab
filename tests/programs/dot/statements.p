{ #-expressions in conditions, as arguments, in nested routines, and exact results }
{ used again. The bounds of a SUM are worked out once, before its control variable is set, }
{ as those of a FOR statement are. }
PROGRAM statements(OUTPUT);
VAR x, y: REAL; k, calls: INTEGER; v: RVECTOR[1..3]; d: DOTPRECISION;

PROCEDURE show(a: REAL; w: RVECTOR);
BEGIN
  WRITELN(a, w[LBOUND(w)])
END;

FUNCTION inner(n: INTEGER): REAL;
VAR u: RVECTOR[1..3];
  FUNCTION deeper: REAL;
  BEGIN
    deeper := #*(u*u + n)
  END;
BEGIN
  u[1] := 1.0; u[2] := 2.0; u[3] := 3.0;
  inner := deeper
END;

FUNCTION three: INTEGER;
BEGIN
  calls := calls + 1;
  three := 3
END;

BEGIN
  x := 0.0; k := 0;
  WHILE #<(x*x) < 10.0 DO BEGIN x := #*(x + 1); k := k + 1 END;
  WRITELN(k);
  REPEAT x := #*(x - 1.0) UNTIL #>(x*2) <= 0.0;
  WRITELN(x);
  v[1] := 1.0; v[2] := 2.0; v[3] := 3.0;
  show(#*(v*v), #*(2.0*v));
  IF #*(v*v) > 13.0 THEN WRITELN('big');
  WRITELN(inner(4));
  d := #(v*v);
  d := #(d + d - v[1]);
  WRITELN(#*(d));
  k := 3;
  WRITELN(#*(FOR k := 1 TO k SUM (v[k])));
  k := 1;
  WRITELN(#*(FOR k := 3 DOWNTO k SUM (v[k])));
  calls := 0;
  x := #*(FOR k := 1 TO three SUM (v[k]) - FOR k := three DOWNTO 2 SUM (v[k]));
  WRITELN(x);
  WRITELN(calls);
  { expect: 4 }
  { expect:  0.000000000000000E+000 }
  { expect:  1.400000000000000E+001 2.000000000000000E+000 }
  { expect: big }
  { expect:  1.800000000000000E+001 }
  { expect:  2.700000000000000E+001 }
  { expect:  6.000000000000000E+000 }
  { expect:  6.000000000000000E+000 }
  { expect:  1.000000000000000E+000 }
  { expect: 2 }
END.
