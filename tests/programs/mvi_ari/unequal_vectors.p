PROGRAM unequal_vectors(OUTPUT);
{ A real vector of 4 elements does not fit an interval vector of 3; one of 3 over other indices }
{ does. }
USE i_ari, mv_ari, mvi_ari;
VAR v: IVECTOR[1..3]; w: RVECTOR[0..2]; u: RVECTOR[1..4];
BEGIN
  w := 5.0; u := 1.0;
  v := w;
  WRITELN(v[1] : 4 : 1);
  v := u
END.
{ expect: [ 5.0, 5.0] }
{ expect: vectors of unequal dimension }
{ error: 'M_MATH_ERROR' defined in 'mv_ari.p' is called in 'mvi_ari.p' }
{ error: '' defined in 'mvi_ari.p' is called in 'unequal_vectors.p' at line 10. }
{ exit: 255 }
