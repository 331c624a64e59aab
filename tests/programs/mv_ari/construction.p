PROGRAM construction(OUTPUT);
{ Zero and identity matrices, transposition and the assignment of a REAL, over index ranges }
{ that do not start at 1. Each matrix is shown with its bounds, then row by row. }
USE mv_ari;
VAR A: RMATRIX[0..2, 5..6]; B: RMATRIX[3..4, 7..9]; C: RMATRIX[1..2, 0..2];
    v: RVECTOR[3..5]; i, j: INTEGER;

PROCEDURE show(VAR M: RMATRIX);
VAR i, j: INTEGER;
BEGIN
  WRITE(LBOUND(M, 1) : 1, '..', UBOUND(M, 1) : 1, ' x ', LBOUND(M, 2) : 1, '..',
        UBOUND(M, 2) : 1, ':');
  FOR i := LBOUND(M, 1) TO UBOUND(M, 1) DO BEGIN
    WRITE(' ');
    FOR j := LBOUND(M, 2) TO UBOUND(M, 2) DO WRITE(ROUND(M[i, j]) : 3)
  END;
  WRITELN
END;

PROCEDURE showvector(VAR v: RVECTOR);
VAR i: INTEGER;
BEGIN
  WRITE(LBOUND(v) : 1, '..', UBOUND(v) : 1, ':');
  FOR i := LBOUND(v) TO UBOUND(v) DO WRITE(ROUND(v[i]) : 3);
  WRITELN
END;

BEGIN
  { more columns than rows, and more rows than columns: as many ones as the shorter side }
  show(ID(2, 3));
  { expect: 1..2 x 1..3:   1  0  0   0  1  0 }
  show(ID(3, 2));
  { expect: 1..3 x 1..2:   1  0   0  1   0  0 }
  show(ID(2));
  { expect: 1..2 x 1..2:   1  0   0  1 }
  { the diagonal starts in the upper left corner, whatever the bounds }
  show(ID(A));
  { expect: 0..2 x 5..6:   1  0   0  1   0  0 }
  { the shape of a product: A's rows and B's columns, nothing else of either }
  show(ID(B, A));
  { expect: 3..4 x 5..6:   1  0   0  1 }
  show(NULL(B, A));
  { expect: 3..4 x 5..6:   0  0   0  0 }
  show(NULL(2, 1));
  { expect: 1..2 x 1..1:   0   0 }
  showvector(NULL(v));
  { expect: 3..5:  0  0  0 }
  showvector(VNULL(2));
  { expect: 1..2:  0  0 }

  { a transpose has the columns for rows }
  FOR i := 1 TO 2 DO FOR j := 0 TO 2 DO C[i, j] := 10 * i + j;
  show(TRANSP(C));
  { expect: 0..2 x 1..2:  10 20  11 21  12 22 }

  { a REAL to every element; the matrix keeps its bounds }
  B := 7.0;
  show(B);
  { expect: 3..4 x 7..9:   7  7  7   7  7  7 }
  v := -1.0;
  showvector(v);
  { expect: 3..5: -1 -1 -1 }

  { the signs }
  show(-C);
  { expect: 1..2 x 0..2: -10-11-12 -20-21-22 }
  showvector(+v)
  { expect: 3..5: -1 -1 -1 }
END.
