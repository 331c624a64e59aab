{ The results of #-expressions are owned once. An exact result assigned to a local accumulator }
{ must not be released again with the routine's own temporaries: a block released twice would }
{ be handed out twice, and the two accumulators of the complex sum below would be one. }
PROGRAM ownership(OUTPUT);
VAR y, s: REAL; z, c: COMPLEX; k: INTEGER; v: RVECTOR[1..2];

FUNCTION exact(a, b: REAL): REAL;
VAR d: DOTPRECISION;
BEGIN
  exact := #*(a*b + a*b - 2.0);
  d := #(a*b + 1.0)
END;

BEGIN
  z.RE := 1.0; z.IM := 2.0; c.RE := 3.0; c.IM := 4.0;
  y := exact(2.0, 3.0);
  z := #*(z*c);
  WRITELN(y, z.RE, z.IM);
  { expect:  1.000000000000000E+001-5.000000000000000E+000 1.000000000000000E+001 }

  s := 0.0;
  FOR k := 1 TO 50 DO BEGIN y := exact(2.0, 3.0); s := #*(s + y) END;
  WRITELN(s);
  { expect:  5.000000000000000E+002 }

  { A vector result made again and again: each run replaces the last. }
  v[1] := 1.0; v[2] := 2.0;
  FOR k := 1 TO 1000 DO v := #*(v + v - v);
  WRITELN(v[1], v[2]);
  { expect:  1.000000000000000E+000 2.000000000000000E+000 }
END.
