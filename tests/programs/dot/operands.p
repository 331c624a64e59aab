{ #-expressions over every kind of operand and result, each checked against the value worked }
{ out by hand. The vectors and matrices start at different lower bounds. }
PROGRAM operands(OUTPUT);
CONST half = 0.5; two = 2;
VAR v, w: RVECTOR[1..3];
    A: RMATRIX[1..3, 0..2];
    B: RMATRIX[0..2, 1..3];
    r: RVECTOR[0..2];
    M: RMATRIX[1..3, 1..3];
    P: RMATRIX[1..2, 1..3];
    Q: RMATRIX[1..3, 1..3];
    d: DOTPRECISION;
    x, y: REAL;
    i, j, n: INTEGER;
    z, c: COMPLEX;
    iv: INTERVAL;
    zi: CINTERVAL;
    cv: CVECTOR[1..3];
BEGIN
  FOR i := 1 TO 3 DO BEGIN v[i] := i; w[i] := 10.0 * i END;
  FOR i := 1 TO 3 DO FOR j := 0 TO 2 DO A[i, j] := i + j;
  FOR i := 0 TO 2 DO FOR j := 1 TO 3 DO B[i, j] := i * j;

  x := #*(v*w);
  WRITELN(x);
  { expect:  1.400000000000000E+002 }

  r := #*(A*v);
  WRITELN(r[0], r[1], r[2]);
  { expect:  1.400000000000000E+001 2.000000000000000E+001 2.600000000000000E+001 }

  M := #*(A*B - ID(M));
  FOR i := 1 TO 3 DO WRITELN(M[i, 1], M[i, 2], M[i, 3]);
  { expect:  7.000000000000000E+000 1.600000000000000E+001 2.400000000000000E+001 }
  { expect:  1.100000000000000E+001 2.100000000000000E+001 3.300000000000000E+001 }
  { expect:  1.400000000000000E+001 2.800000000000000E+001 4.100000000000000E+001 }

  d := #(v*w + 1.0);
  x := #*(d);
  WRITELN(x);
  { expect:  1.410000000000000E+002 }

  n := 3;
  y := #*(FOR i := 1 TO n SUM (v[i]*w[i]) - 0.5);
  WRITELN(y);
  { expect:  1.395000000000000E+002 }

  y := #*(FOR i := n DOWNTO 2 SUM (-v[i]));
  WRITELN(y);
  { expect: -5.000000000000000E+000 }

  z.RE := 1.0; z.IM := 2.0; c.RE := 3.0; c.IM := -1.0;
  z := #*(z*c + CONJ(z));
  WRITELN(z.RE, z.IM);
  { expect:  6.000000000000000E+000 3.000000000000000E+000 }

  zi := ##(z*c);
  WRITELN(zi.RE.INF, zi.IM.SUP);
  { expect:  2.100000000000000E+001 3.000000000000000E+000 }

  FOR i := 1 TO 3 DO BEGIN cv[i].RE := i; cv[i].IM := -i END;
  z := #*(cv*v);
  WRITELN(z.RE, z.IM);
  { expect:  1.400000000000000E+001-1.400000000000000E+001 }

  r := #*(2*v + w - 3*v);
  WRITELN(r[0], r[1], r[2]);
  { expect:  9.000000000000000E+000 1.800000000000000E+001 2.700000000000000E+001 }

  x := #*(2*v[1] - 3 + w[3]);
  WRITELN(x);
  { expect:  2.900000000000000E+001 }

  r := #*(TRANSP(B)*v + 2.0*w);
  WRITELN(r[0], r[1], r[2]);
  { expect:  2.800000000000000E+001 5.600000000000000E+001 8.400000000000000E+001 }

  { Named constants as function arguments, and a constant complex value. }
  z := #*(COMPL(half, two) + COMPL(0.0, 0.0) - z);
  WRITELN(z.RE, z.IM);
  { expect: -1.350000000000000E+001 1.600000000000000E+001 }

  { A monadic plus on a factor, and a sign on each factor. }
  x := #*(v[1] * (+w[2]) + (-v[2]) * (-w[1]));
  WRITELN(x);
  { expect:  4.000000000000000E+001 }

  { ID inside TRANSP, and of a matrix that is not square: only its diagonal counts. }
  M := #*(TRANSP(ID(A)) + M);
  WRITELN(M[1, 1], M[2, 2], M[1, 2]);
  { expect:  8.000000000000000E+000 2.200000000000000E+001 1.600000000000000E+001 }
  P := #*(ID(P) + 2.0*ID(P));
  WRITELN(P[1, 1], P[1, 2], P[2, 2], P[2, 3]);
  { expect:  3.000000000000000E+000 0.000000000000000E+000 3.000000000000000E+000 0.000000000000000E+000 }
  Q := #*(TRANSP(P) * P);
  WRITELN(Q[1, 1], Q[2, 2], Q[3, 3], Q[1, 2]);
  { expect:  9.000000000000000E+000 9.000000000000000E+000 0.000000000000000E+000 0.000000000000000E+000 }

  { 0.3 is no REAL: the enclosure has two neighbours as bounds, and the nearest is one of them. }
  iv := ##(v[3] * 0.1);
  x := #*(v[3] * 0.1);
  WRITELN(iv.INF < iv.SUP, (x = iv.INF) OR (x = iv.SUP));
  { expect: TRUETRUE }
END.
