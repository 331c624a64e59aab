PROGRAM unfit_factors(OUTPUT);
{ A 2 x 3 matrix times a vector of 2 elements, and times a 2 x 3 matrix: the rows of the left }
{ factor must be as long as the vector, and as the columns of the right factor. }
USE mv_ari;
VAR A: RMATRIX[1..2, 1..3]; v: RVECTOR[1..2]; w: RVECTOR[1..3];
BEGIN
  A := 1.0; v := 1.0; w := 1.0;
  v := A *< w;
  WRITELN(ROUND(v[1]) : 1, ROUND(v[2]) : 2);
  v := A *> v
END.
{ expect: 3 3 }
{ expect: illegal dimensions in 'matrix*vector' }
{ error: 'MULUPMRVR' defined in 'mv_ari.p' is called in 'unfit_factors.p' at line 10. }
{ exit: 255 }
