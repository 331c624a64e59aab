PROGRAM unequal_matrices(OUTPUT);
{ Matrices with as many elements but not as many rows cannot be added. }
USE mv_ari;
VAR A: RMATRIX[1..2, 1..3]; B: RMATRIX[1..3, 1..2];
BEGIN
  A := 1.0; B := 1.0;
  WRITELN('before');
  A := A + B;
  WRITELN('after')
END.
{ expect: before }
{ expect: matrices of unequal dimension }
{ error: 'ADDMRMR' defined in 'mv_ari.p' is called in 'unequal_matrices.p' at line 8. }
{ exit: 255 }
