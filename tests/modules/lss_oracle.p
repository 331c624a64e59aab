PROGRAM lss_oracle(INPUT, OUTPUT);
{ Solves the systems and inverts the matrices read from INPUT with the verified solver and }
{ writes what it proved, so that a test can judge the enclosures against exact rational }
{ arithmetic. Each problem is a line "kind m n", then the m x n elements of A row by row and, }
{ for kind 1 (LSS), the m elements of b; kind 2 is INV; kind 3 calls both with vectors and }
{ matrices of the wrong shapes and writes their five error codes and whether the results were }
{ left alone (1) or not (0). The elements are integers, which READ takes exactly. The output is }
{ the error code on a line, then for LSS the n components of x, for INV the n x m elements of }
{ the inverse row by row, each on a line as its two bounds, REALs in the form of realtext. A and }
{ b get index ranges other than 1 .., so that the solver must respect them. }
USE i_ari, mv_ari, mvi_ari, lss, realtext;

VAR kind, m, n: INTEGER;

{ b one too long, x one too long, both; X with a row too many, with a column too many. }
PROCEDURE misfits(VAR A: RMATRIX);
VAR b: RVECTOR[1 .. m]; longb: RVECTOR[1 .. m + 1];
    x: IVECTOR[1 .. n]; longx: IVECTOR[1 .. n + 1];
    tall: IMATRIX[1 .. n + 1, 1 .. m]; wide: IMATRIX[1 .. n, 1 .. m + 1];
    err, i, j: INTEGER; untouched: BOOLEAN;

  PROCEDURE check(y: INTERVAL);
  BEGIN
    IF (y.INF <> 7.0) OR (y.SUP <> 7.0) THEN untouched := FALSE
  END;

BEGIN
  b := 1.0; longb := 1.0; x := 7.0; longx := 7.0; tall := 7.0; wide := 7.0;
  LSS(A, longb, x, err); WRITE(err : 2);
  LSS(A, b, longx, err); WRITE(err : 2);
  LSS(A, longb, longx, err); WRITE(err : 2);
  INV(A, tall, err); WRITE(err : 2);
  INV(A, wide, err); WRITE(err : 2);
  untouched := TRUE;
  FOR i := 1 TO n DO check(x[i]);
  FOR i := 1 TO n + 1 DO check(longx[i]);
  FOR i := 1 TO n + 1 DO FOR j := 1 TO m DO check(tall[i, j]);
  FOR i := 1 TO n DO FOR j := 1 TO m + 1 DO check(wide[i, j]);
  IF untouched THEN WRITELN(' 1') ELSE WRITELN(' 0')
END;

PROCEDURE solve(kind, m, n: INTEGER);
VAR A: RMATRIX[0 .. m - 1, 3 .. n + 2]; b: RVECTOR[-1 .. m - 2]; x: IVECTOR[5 .. n + 4];
    P: IMATRIX[2 .. n + 1, 0 .. m - 1];
    i, j, err: INTEGER;
BEGIN
  FOR i := 0 TO m - 1 DO FOR j := 3 TO n + 2 DO READ(A[i, j]);
  IF kind = 3 THEN BEGIN
    READLN;
    misfits(A)
  END
  ELSE IF kind = 1 THEN BEGIN
    FOR i := -1 TO m - 2 DO READ(b[i]);
    READLN;
    LSS(A, b, x, err);
    WRITELN(err : 1);
    FOR i := 5 TO n + 4 DO showinterval(x[i])
  END
  ELSE BEGIN
    READLN;
    INV(A, P, err);
    WRITELN(err : 1);
    FOR i := 2 TO n + 1 DO FOR j := 0 TO m - 1 DO showinterval(P[i, j])
  END
END;

BEGIN
  WHILE NOT EOF DO BEGIN
    READ(kind, m, n);
    solve(kind, m, n)
  END
END.
