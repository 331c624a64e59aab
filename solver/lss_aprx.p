MODULE lss_aprx;
{ Approximate inverses of real matrices in ordinary floating point, every operation rounded to }
{ nearest. Nothing here is proven: the verified solver only needs an R with R A close enough to }
{ the identity for its iteration to contract, and proves everything it delivers itself. }
USE mv_ari;

{ Replaces A by an approximation of its inverse, computed by Gauss-Jordan exchange steps with }
{ partial pivoting. err = 0 on success; err = 1 when A is not square or when every remaining }
{ candidate of a pivot column is exactly 0.0, and then A is left partly transformed. }
{ }
{ An element that cancels to exactly zero in an exchange step keeps 1E-15 times its old value, }
{ so a matrix singular only through rounding still yields a (huge) inverse; the verification }
{ then fails to contract and says so. }
GLOBAL PROCEDURE MINV (VAR A: RMATRIX; VAR err: INTEGER);
VAR p: DYNAMIC ARRAY [LBOUND(A, 1) .. UBOUND(A, 1)] OF INTEGER;
    h: RVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
    lb1, ub1, lb2, ub2, i, j, k, l, r, c: INTEGER;
    pivot, pv, t, pivotrow: REAL;
    ok: BOOLEAN;
BEGIN
  lb1 := LBOUND(A, 1); ub1 := UBOUND(A, 1);
  lb2 := LBOUND(A, 2); ub2 := UBOUND(A, 2);
  ok := ub1 - lb1 = ub2 - lb2;
  FOR i := lb1 TO ub1 DO p[i] := i;
  i := lb1 - 1; j := lb2 - 1;
  WHILE (j < ub2) AND ok DO BEGIN
    i := i + 1; j := j + 1;
    { the first row of largest magnitude in column j becomes the pivot row }
    IF j < ub2 THEN BEGIN
      k := i;
      FOR l := i + 1 TO ub1 DO
        IF ABS(A[l, j]) > ABS(A[k, j]) THEN k := l;
      IF k <> i THEN BEGIN
        h := A[i, *]; A[i, *] := A[k, *]; A[k, *] := h;
        l := p[i]; p[i] := p[k]; p[k] := l
      END
    END;
    IF A[i, j] = 0.0 THEN ok := FALSE
    ELSE BEGIN
      { the exchange step on the pivot p: p -> 1/p, pivot column / p, pivot row / -p, and }
      { A[r, l] -> A[r, l] - A[r, j] A[i, l] / p everywhere else }
      pivot := A[i, j];
      pv := 1 / pivot;
      h := A[*, j];
      A[*, j] := pv * h;
      A[i, j] := pv;
      { the steps of column l read the pivot row's A[i, l] as pivotrow; A[i, j] is pv }
      FOR l := lb2 TO ub2 DO
        IF l <> j THEN BEGIN
          pivotrow := A[i, l];
          FOR r := lb1 TO ub1 DO
            IF r <> i THEN BEGIN
              t := A[r, l] - A[r, j] * pivotrow;
              IF t = 0.0 THEN A[r, l] := 1E-15 * A[r, l]
              ELSE A[r, l] := t
            END;
          A[i, l] := (-pivotrow) * pv
        END
    END
  END;
  { the row interchanges of A become column interchanges of its inverse }
  IF ok THEN
    FOR l := lb1 TO ub1 DO BEGIN
      c := lb2 - lb1 + l;
      WHILE p[l] <> l DO BEGIN
        k := p[l]; p[l] := p[k]; p[k] := k;
        h := A[*, k + lb2 - lb1]; A[*, k + lb2 - lb1] := A[*, c]; A[*, c] := h
      END
    END;
  IF ok THEN err := 0 ELSE err := 1
END;

{ Replaces A by (I + A)^-1 - I, by exchange steps on I + A without pivoting, the matrix held as }
{ its difference from the identity. err = 1 when A is not square (A is left as it is) or a pivot }
{ 1 + A[i, i] is exactly zero; the steps after that pivot are skipped. }
GLOBAL PROCEDURE MINV1 (VAR A: RMATRIX; VAR err: INTEGER);
VAR h: RVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
    i, j, l, r: INTEGER;
    diag, f, pivotrow: REAL;
BEGIN
  IF UBOUND(A, 1) - LBOUND(A, 1) = UBOUND(A, 2) - LBOUND(A, 2) THEN err := 0 ELSE err := 1;
  IF err = 0 THEN BEGIN
    i := LBOUND(A, 1) - 1;
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO BEGIN
      i := i + 1;
      IF err = 0 THEN
        IF A[i, j] = -1 THEN err := 1
        ELSE BEGIN
          diag := A[i, j];
          f := 1 / (1 + diag);
          h := A[*, j];
          A[*, j] := f * h;
          A[i, j] := (-diag) * f;
          FOR l := LBOUND(A, 2) TO UBOUND(A, 2) DO
            IF l <> j THEN BEGIN
              pivotrow := A[i, l];
              FOR r := LBOUND(A, 1) TO UBOUND(A, 1) DO
                IF r <> i THEN A[r, l] := A[r, l] - A[r, j] * pivotrow;
              A[i, l] := (-pivotrow) * f
            END
        END
    END
  END
END;

{ Nothing to set up. }
BEGIN
END.
