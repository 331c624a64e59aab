PROGRAM mvi_ari_oracle(INPUT, OUTPUT);
{ Multiplies the matrices read from INPUT with the products of mv_ari and mvi_ari and writes }
{ the results, so that a test can judge them against an independent oracle, REALs in the form }
{ of realtext. }
{ }
{ Each problem is a line with the product's code and the dimensions n, k and m, then the n x k }
{ elements of the left factor and the k x m (or, for a vector, k) elements of the right one, }
{ each as its two bounds; a REAL operand is its lower bound. The factors are given index ranges }
{ that differ from each other and from 1, so that the products must pair elements by position. }
{ Each element of the result is written on a line as its two bounds; a REAL twice. }
USE i_ari, mv_ari, mvi_ari, realtext;

VAR code, n, k, m: INTEGER;

{ One problem: A over rows 0..n-1 and columns 3..k+2, B over rows -2..k-3 and columns 5..m+4, }
{ x over 7..k+6. }
PROCEDURE solve(code, n, k, m: INTEGER);
VAR A: IMATRIX[0..n - 1, 3..k + 2]; B: IMATRIX[-2..k - 3, 5..m + 4];
    P: IMATRIX[0..n - 1, 5..m + 4]; x: IVECTOR[7..k + 6]; y: IVECTOR[0..n - 1];
    RA: RMATRIX[0..n - 1, 3..k + 2]; RB: RMATRIX[-2..k - 3, 5..m + 4];
    RP: RMATRIX[0..n - 1, 5..m + 4]; rx: RVECTOR[7..k + 6]; ry: RVECTOR[0..n - 1];
    i, j: INTEGER; vector: BOOLEAN;
BEGIN
  vector := code IN [4, 5, 6, 10, 11, 12];
  FOR i := 0 TO n - 1 DO FOR j := 3 TO k + 2 DO readinterval(A[i, j]);
  IF vector THEN FOR i := 7 TO k + 6 DO readinterval(x[i])
  ELSE FOR i := -2 TO k - 3 DO FOR j := 5 TO m + 4 DO readinterval(B[i, j]);
  READLN;
  RA := INF(A);
  IF vector THEN rx := INF(x) ELSE RB := INF(B);
  IF code = 1 THEN P := A * B
  ELSE IF code = 2 THEN P := RA * B
  ELSE IF code = 3 THEN P := A * RB
  ELSE IF code = 4 THEN y := A * x
  ELSE IF code = 5 THEN y := RA * x
  ELSE IF code = 6 THEN y := A * rx
  ELSE IF code = 7 THEN RP := RA * RB
  ELSE IF code = 8 THEN RP := RA *< RB
  ELSE IF code = 9 THEN RP := RA *> RB
  ELSE IF code = 10 THEN ry := RA * rx
  ELSE IF code = 11 THEN ry := RA *< rx
  ELSE IF code = 12 THEN ry := RA *> rx;
  IF code <= 3 THEN
    FOR i := 0 TO n - 1 DO FOR j := 5 TO m + 4 DO showinterval(P[i, j])
  ELSE IF code <= 6 THEN
    FOR i := 0 TO n - 1 DO showinterval(y[i])
  ELSE IF code <= 9 THEN
    FOR i := 0 TO n - 1 DO FOR j := 5 TO m + 4 DO showinterval(INTVAL(RP[i, j]))
  ELSE
    FOR i := 0 TO n - 1 DO showinterval(INTVAL(ry[i]))
END;

BEGIN
  WHILE NOT EOF(INPUT) DO BEGIN
    READ(code, n, k, m);
    solve(code, n, k, m)
  END
END.
