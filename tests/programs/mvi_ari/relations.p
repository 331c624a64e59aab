PROGRAM relations(OUTPUT);
{ Relations of boxes, element by element and paired by position: T and F stand for TRUE and }
{ FALSE, in the order =, <>, <=, <, >=, >, ><, IN. }
USE i_ari, mv_ari, mvi_ari;
VAR a, b, c, d: IVECTOR[1..2]; s: IVECTOR[0..1]; e, f: IVECTOR[1..0];
    r: RVECTOR[1..2]; one: IVECTOR[1..1]; wide: IVECTOR[3..3];
    M: IMATRIX[1..2, 1..2]; N: IMATRIX[0..1, 4..5]; P: RMATRIX[1..2, 1..2];

PROCEDURE answer(b: BOOLEAN);
BEGIN
  IF b THEN WRITE('T') ELSE WRITE('F')
END;

PROCEDURE boxes(VAR x, y: IVECTOR);
BEGIN
  answer(x = y); answer(x <> y); answer(x <= y); answer(x < y); answer(x >= y); answer(x > y);
  answer(x >< y); answer(x IN y);
  WRITELN
END;

PROCEDURE matrices(VAR X, Y: IMATRIX);
BEGIN
  answer(X = Y); answer(X <> Y); answer(X <= Y); answer(X < Y); answer(X >= Y); answer(X > Y);
  answer(X >< Y); answer(X IN Y);
  WRITELN
END;

BEGIN
  a[1] := INTVAL(1.0, 2.0); a[2] := INTVAL(3.0, 4.0);
  b[1] := INTVAL(0.0, 2.0); b[2] := INTVAL(3.0, 5.0);
  { a lies in b, touching it in two places, so not in its interior }
  boxes(a, b);
  { expect: FTTTFFFF }
  boxes(b, a);
  { expect: FTFFTTFF }
  { a box and its copy over another index range }
  s[0] := a[1]; s[1] := a[2];
  boxes(a, s);
  { expect: TFTFTFFF }
  { the first pair touches, the second is disjoint: the boxes do not meet }
  c[1] := INTVAL(2.0, 3.0); c[2] := INTVAL(5.0, 6.0);
  boxes(a, c);
  { expect: FTFFFFTF }
  { interior in every component }
  d[1] := INTVAL(0.5, 2.5); d[2] := INTVAL(2.0, 5.0);
  boxes(a, d);
  { expect: FTTTFFFT }
  { [1, 2] is not in the interior of [1, 3]: the lower bounds touch }
  one[1] := INTVAL(1.0, 2.0); wide[3] := INTVAL(1.0, 3.0);
  boxes(one, wide);
  { expect: FTTTFFFF }
  { empty boxes }
  boxes(e, f);
  { expect: TFTFTFFT }

  { points against boxes, and points against their own point intervals, to which they belong }
  r[1] := 1.5; r[2] := 3.0;
  answer(r IN a); answer(r = a); answer(r <> a); answer(a = r); answer(a <> r);
  s := r;
  answer(r = s); answer(s = r); answer(s <> r); answer(r IN s);
  WRITELN;
  { expect: TFTFTTTFT }

  { matrices row by row }
  M := a[1]; N := b[1];
  matrices(M, N);
  { expect: FTTTFFFF }
  N[1, 5] := INTVAL(5.0, 6.0);
  matrices(M, N);
  { expect: FTFFFFTF }
  P := 1.5; M := INTVAL(1.0, 2.0);
  answer(P IN M); answer(P = M); answer(M <> P);
  M := P;
  answer(P = M); answer(M = P); answer(P <> M); answer(P IN M);
  WRITELN
  { expect: TFTTTFT }
END.
