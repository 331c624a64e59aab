PROGRAM disjoint(OUTPUT);
{ The intersection of boxes whose second elements are disjoint does not exist. }
USE i_ari, mv_ari, mvi_ari;
VAR a, b: IVECTOR[1..2];
BEGIN
  a[1] := INTVAL(1.0, 3.0); a[2] := INTVAL(5.0, 6.0);
  b[1] := INTVAL(2.0, 4.0); b[2] := INTVAL(7.0, 8.0);
  a := a ** b
END.
{ error: Intersection of disjoint intervals }
{ error: 'INTSCTVIRVIR' defined in 'mvi_ari.p' is called in 'disjoint.p' at line 8. }
{ exit: 255 }
