PROGRAM unfit_matrices(OUTPUT);
{ A 2 x 3 times a 2 x 3 matrix does not exist. }
USE mv_ari;
VAR A, B: RMATRIX[1..2, 1..3];
BEGIN
  A := 1.0; B := 1.0;
  A := A * B
END.
{ expect: illegal dimensions in 'matrix*matrix' }
{ error: 'MULMRMR' defined in 'mv_ari.p' is called in 'unfit_matrices.p' at line 7. }
{ exit: 255 }
