PROGRAM construction(OUTPUT);
{ Assignments, conversions and access of interval vectors and matrices, over index ranges that }
{ do not start at 1. }
USE i_ari, mv_ari, mvi_ari;
VAR v: IVECTOR[1..3]; w: RVECTOR[0..2]; lo, hi: RVECTOR[1..2]; u: IVECTOR[1..2];
    M: IMATRIX[1..2, 0..2]; T: IMATRIX[0..2, 1..2]; R: RMATRIX[5..6, 7..9]; S: RMATRIX[1..2, 1..2];
    x: INTERVAL; i, j: INTEGER;

PROCEDURE show(x: INTERVAL);
BEGIN
  WRITE(' ', x : 4 : 1)
END;

PROCEDURE showvector(VAR v: IVECTOR);
VAR i: INTEGER;
BEGIN
  WRITE(LBOUND(v) : 1, '..', UBOUND(v) : 1, ':');
  FOR i := LBOUND(v) TO UBOUND(v) DO show(v[i]);
  WRITELN
END;

PROCEDURE showreals(v: RVECTOR);
VAR i: INTEGER;
BEGIN
  WRITE(LBOUND(v) : 1, '..', UBOUND(v) : 1, ':');
  FOR i := LBOUND(v) TO UBOUND(v) DO WRITE(' ', v[i] : 4 : 1);
  WRITELN
END;

BEGIN
  { a REAL, an interval and a real vector, element by element; w[0] goes to v[1] }
  v := 2.0; showvector(v);
  { expect: 1..3: [ 2.0, 2.0] [ 2.0, 2.0] [ 2.0, 2.0] }
  x := INTVAL(1.0, 3.0); v := x; showvector(v);
  { expect: 1..3: [ 1.0, 3.0] [ 1.0, 3.0] [ 1.0, 3.0] }
  FOR i := 0 TO 2 DO w[i] := i + 0.5;
  v := w; showvector(v);
  { expect: 1..3: [ 0.5, 0.5] [ 1.5, 1.5] [ 2.5, 2.5] }
  showvector(INTVAL(w));
  { expect: 0..2: [ 0.5, 0.5] [ 1.5, 1.5] [ 2.5, 2.5] }
  lo[1] := -1.0; lo[2] := 4.0; hi[1] := 1.0; hi[2] := 5.0;
  u := INTVAL(lo, hi); showvector(u);
  { expect: 1..2: [-1.0, 1.0] [ 4.0, 5.0] }

  { bounds, midpoints and widths }
  showreals(INF(u)); showreals(SUP(u)); showreals(MID(u)); showreals(DIAM(u));
  { expect: 1..2: -1.0  4.0 }
  { expect: 1..2:  1.0  5.0 }
  { expect: 1..2:  0.0  4.5 }
  { expect: 1..2:  2.0  1.0 }

  { matrices: a REAL matrix row by row, then transposed }
  FOR i := 5 TO 6 DO FOR j := 7 TO 9 DO R[i, j] := 10 * (i - 4) + j - 7;
  M := R;
  T := TRANSP(M);
  WRITE(LBOUND(T, 1) : 1, UBOUND(T, 1) : 2, LBOUND(T, 2) : 2, UBOUND(T, 2) : 2, ':');
  FOR i := 0 TO 2 DO FOR j := 1 TO 2 DO show(T[i, j]);
  WRITELN;
  { expect: 0 2 1 2: [10.0,10.0] [20.0,20.0] [11.0,11.0] [21.0,21.0] [12.0,12.0] [22.0,22.0] }
  M := x; show(M[2, 2]); M := 0.5; show(M[1, 0]);
  WRITELN;
  { expect:  [ 1.0, 3.0] [ 0.5, 0.5] }

  { REAL zero and identity arrays of the shape of interval operands }
  showreals(NULL(v));
  { expect: 1..3:  0.0  0.0  0.0 }
  S := ID(M, T);
  FOR i := 1 TO 2 DO showreals(S[i, *])
  { expect: 1..2:  1.0  0.0 }
  { expect: 1..2:  0.0  1.0 }
END.
