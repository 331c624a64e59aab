PROGRAM relations(OUTPUT);
{ Relations of vectors and matrices, element by element and paired by position: T and F stand }
{ for TRUE and FALSE, in the order =, <>, <=, <, >=, >. }
USE mv_ari;
VAR a: RVECTOR[1..3]; b: RVECTOR[0..2]; p, q, s: RVECTOR[1..2]; e, f: RVECTOR[1..0];
    M: RMATRIX[1..2, 1..2]; N: RMATRIX[5..6, 0..1];

PROCEDURE answer(b: BOOLEAN);
BEGIN
  IF b THEN WRITE('T') ELSE WRITE('F')
END;

PROCEDURE vectors(VAR x, y: RVECTOR);
BEGIN
  answer(x = y); answer(x <> y); answer(x <= y); answer(x < y); answer(x >= y); answer(x > y);
  WRITELN
END;

PROCEDURE matrices(VAR X, Y: RMATRIX);
BEGIN
  answer(X = Y); answer(X <> Y); answer(X <= Y); answer(X < Y); answer(X >= Y); answer(X > Y);
  WRITELN
END;

BEGIN
  { equal elements in the same positions of different index ranges }
  a[1] := 1.0; a[2] := 2.0; a[3] := 3.0;
  b[0] := 1.0; b[1] := 2.0; b[2] := 3.0;
  vectors(a, b);
  { expect: TFTFTF }
  { (1, 2) against (1, 3): less in one place, equal in the other }
  p[1] := 1.0; p[2] := 2.0; q[1] := 1.0; q[2] := 3.0;
  vectors(p, q);
  { expect: FTTTFF }
  vectors(q, p);
  { expect: FTFFTT }
  { (1, 3) and (2, 2) are not comparable, though unequal }
  p[2] := 3.0; s[1] := 2.0; s[2] := 2.0;
  vectors(p, s);
  { expect: FTFFFF }
  { empty vectors are equal; no element is touched }
  vectors(e, f);
  { expect: TFTFTF }

  { matrices row by row; N's rows 5 and 6 meet M's rows 1 and 2 }
  M := 1.0; N := 1.0;
  matrices(M, N);
  { expect: TFTFTF }
  N[6, 1] := 2.0;
  matrices(M, N);
  { expect: FTTTFF }
  M[1, 2] := 3.0;
  matrices(M, N)
  { expect: FTFFFF }
END.
