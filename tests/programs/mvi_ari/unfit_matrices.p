PROGRAM unfit_matrices(OUTPUT);
{ Interval matrices of the same shape 2 x 3 cannot be multiplied. }
USE i_ari, mv_ari, mvi_ari;
VAR A, B: IMATRIX[1..2, 1..3];
BEGIN
  A := 1.0; B := 2.0;
  A := A * B
END.
{ expect: illegal dimensions in 'matrix*matrix' }
{ error: 'MULMIRMIR' defined in 'mvi_ari.p' is called in 'unfit_matrices.p' at line 7. }
{ exit: 255 }
