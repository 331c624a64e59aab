PROGRAM io(INPUT, OUTPUT);
{ Reading and writing interval vectors and matrices, and the epsilon inflation. }
USE i_ari, mv_ari, mvi_ari;
VAR v, w: IVECTOR[1..2]; e: IVECTOR[1..0]; M: IMATRIX[1..2, 1..2]; tenth: INTERVAL;

PROCEDURE answer(b: BOOLEAN);
BEGIN
  IF b THEN WRITE('T') ELSE WRITE('F')
END;

BEGIN
  { a bracketed interval and a number; one tenth is no REAL, so it is enclosed by two }
  READ(v);
  { input: [1,2] 0.1 }
  tenth := v[2];
  answer((v[1].INF = 1.0) AND (v[1].SUP = 2.0));
  answer((tenth.INF < tenth.SUP) AND (SUCC(tenth.INF) = tenth.SUP) AND (0.1 IN tenth));
  READLN;
  { a matrix row by row, blanks and line ends between the elements }
  READ(M);
  { input:   [-1, 0]   3 }
  { input: [ 0.5 , 0.75 ] -2 }
  answer((M[1, 1].INF = -1.0) AND (M[1, 1].SUP = 0.0) AND (M[1, 2] = 3.0));
  answer((M[2, 1].INF = 0.5) AND (M[2, 1].SUP = 0.75) AND (M[2, 2] = -2.0));
  WRITELN;
  { expect: TTTT }

  { a line end first, then each element on a line of its own; a point shows all its digits }
  v[1] := INTVAL(1.0); v[2] := INTVAL(1.0, 2.0);
  WRITE(OUTPUT, v);
  { expect:  }
  { expect: [  1.000000000000000E+000,  1.000000000000000E+000] }
  { expect: [                1.0E+000,                2.0E+000] }
  M := INTVAL(4.0);
  WRITE(OUTPUT, M);
  { expect:  }
  { expect: [  4.000000000000000E+000,  4.000000000000000E+000] }
  { expect: [  4.000000000000000E+000,  4.000000000000000E+000] }
  { expect:  }
  { expect: [  4.000000000000000E+000,  4.000000000000000E+000] }
  { expect: [  4.000000000000000E+000,  4.000000000000000E+000] }
  { expect:  }

  { the inflation holds each element in its interior; [-2, 3] grows by a tenth of its width }
  { on each side and a REAL more }
  v[2] := INTVAL(-2.0, 3.0);
  w := BLOW(v, 0.1);
  answer((w[1].INF < 1.0) AND (1.0 < w[1].SUP));
  answer((w[2].INF < -2.5) AND (3.5 < w[2].SUP) AND (w[2].SUP < 3.51) AND (w[2].INF > -2.51));
  M := BLOW(M, 0.1);
  answer((M[2, 1].INF < 4.0) AND (4.0 < M[2, 1].SUP));
  e := BLOW(e, 0.1);
  answer(UBOUND(e) = 0);
  WRITELN
  { expect: TTTT }
END.
