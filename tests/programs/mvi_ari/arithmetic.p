PROGRAM arithmetic(OUTPUT);
{ Interval vector and matrix arithmetic, each value worked out by hand. Scalar products are }
{ exact sums rounded outward once. }
USE i_ari, mv_ari, mvi_ari;
VAR a, b, c: IVECTOR[1..2]; t: IVECTOR[10..11]; r: RVECTOR[1..2]; q: RVECTOR[10..11];
    big: RVECTOR[1..2]; ones: IVECTOR[5..6]; e, f: IVECTOR[1..0];
    M: IMATRIX[1..2, 0..1]; N: IMATRIX[3..4, 1..2]; P: RMATRIX[1..2, 1..2];
    x: INTERVAL; i: INTEGER;

PROCEDURE show(x: INTERVAL);
BEGIN
  WRITE(' ', x : 5 : 1)
END;

PROCEDURE showvector(VAR v: IVECTOR);
VAR i: INTEGER;
BEGIN
  WRITE(LBOUND(v) : 1, '..', UBOUND(v) : 1, ':');
  FOR i := LBOUND(v) TO UBOUND(v) DO show(v[i]);
  WRITELN
END;

BEGIN
  { the lower accumulator receives 3 and -2, the upper one 8 and 2 }
  a[1] := INTVAL(1.0, 2.0); a[2] := INTVAL(-1.0, 1.0);
  b[1] := INTVAL(3.0, 4.0); b[2] := INTVAL(2.0);
  show(a * b);
  { both sums are exact before the one rounding: no overflow }
  big[1] := 1E308; big[2] := -1E308; ones := 1.0;
  show(big * ones); show(ones * big);
  show(e * f);
  WRITELN;
  { expect:  [  1.0, 10.0] [  0.0,  0.0] [  0.0,  0.0] [  0.0,  0.0] }

  { element by element, paired by position; results over the left operand's range }
  r[1] := 1.0; r[2] := 5.0; q[10] := 2.0; q[11] := 3.0;
  showvector(r +* q);
  { expect: 1..2: [  1.0,  2.0] [  3.0,  5.0] }
  showvector(a + q); showvector(a +* q); showvector(q - a); showvector(a - r);
  { expect: 1..2: [  3.0,  4.0] [  2.0,  4.0] }
  { expect: 1..2: [  1.0,  2.0] [ -1.0,  3.0] }
  { expect: 10..11: [  0.0,  1.0] [  2.0,  4.0] }
  { expect: 1..2: [  0.0,  1.0] [ -6.0, -4.0] }
  t[10] := INTVAL(0.0, 1.5); t[11] := INTVAL(0.0, 0.5);
  showvector(a + t); showvector(a - t); showvector(a ** t); showvector(t +* a);
  { expect: 1..2: [  1.0,  3.5] [ -1.0,  1.5] }
  { expect: 1..2: [ -0.5,  2.0] [ -1.5,  1.0] }
  { expect: 1..2: [  1.0,  1.5] [  0.0,  0.5] }
  { expect: 10..11: [  0.0,  2.0] [ -1.0,  1.0] }

  { multiples and quotients by a scalar; a negative factor turns the bounds over }
  c[1] := INTVAL(1.0, 3.0); c[2] := INTVAL(-1.0, 2.0);
  x := INTVAL(-2.0, -1.0);
  showvector(-2.0 * c); showvector(c * x); showvector(x * r); showvector(c / 2.0);
  showvector(r / x); showvector(-c);
  { expect: 1..2: [ -6.0, -2.0] [ -4.0,  2.0] }
  { expect: 1..2: [ -6.0, -1.0] [ -4.0,  2.0] }
  { expect: 1..2: [ -2.0, -1.0] [-10.0, -5.0] }
  { expect: 1..2: [  0.5,  1.5] [ -0.5,  1.0] }
  { expect: 1..2: [ -1.0, -0.5] [ -5.0, -2.5] }
  { expect: 1..2: [ -3.0, -1.0] [ -2.0,  1.0] }

  { matrix products: rows of the left factor with the vector or with columns of the right }
  M[1, 0] := INTVAL(1.0, 2.0); M[1, 1] := INTVAL(0.0);
  M[2, 0] := INTVAL(-1.0); M[2, 1] := INTVAL(1.0, 3.0);
  N := ID(N); N[3, 2] := INTVAL(-1.0, 1.0);
  P := 1.0;
  showvector(M * a);
  { expect: 1..2: [  1.0,  4.0] [ -5.0,  2.0] }
  showvector(M * r); showvector(P * a);
  { expect: 1..2: [  1.0,  2.0] [  4.0, 14.0] }
  { expect: 1..2: [  0.0,  3.0] [  0.0,  3.0] }
  M := M * N;
  FOR i := 1 TO 2 DO showvector(M[i, *]);
  { expect: 0..1: [  1.0,  2.0] [ -2.0,  2.0] }
  { expect: 0..1: [ -1.0, -1.0] [  0.0,  4.0] }
  M := P * N;
  FOR i := 1 TO 2 DO showvector(M[i, *]);
  { expect: 0..1: [  1.0,  1.0] [  0.0,  2.0] }
  { expect: 0..1: [  1.0,  1.0] [  0.0,  2.0] }
  M := N * P;
  FOR i := 1 TO 2 DO showvector(M[i, *])
  { expect: 0..1: [  0.0,  2.0] [  0.0,  2.0] }
  { expect: 0..1: [  1.0,  1.0] [  1.0,  1.0] }
END.
