PROGRAM reversed_bounds(OUTPUT);
{ INTVAL of two real vectors builds the box element by element: the second pair has its lower }
{ bound above its upper one, and the program ends there. }
USE i_ari, mv_ari, mvi_ari;
VAR a, b: RVECTOR[1..2]; v: IVECTOR[1..2];
BEGIN
  a[1] := 1.0; a[2] := 5.0; b[1] := 2.0; b[2] := 4.0;
  v := INTVAL(a, b);
  WRITELN('not reached')
END.
{ error: Upper bounds less than lower bound in interval }
{ error: 'INTVAL' defined in 'mvi_ari.p' is called in 'reversed_bounds.p' at line 8. }
{ exit: 255 }
