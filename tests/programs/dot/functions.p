{ Conversions of parts of arrays, HERM, CONJ, INTVAL, COMPL, RE, IM, INF and SUP, and a }
{ loop running downward, each with its value worked out by hand. CONJ and HERM of complex }
{ intervals negate the imaginary part, whose bounds change places; CONJ(COMPL(ID(A), ID(A))) }
{ is 1 - i on its diagonal. }
PROGRAM functions(OUTPUT);
VAR x: REAL; z: COMPLEX; v: RVECTOR[1..3]; A: RMATRIX[1..3, 1..3];
    s: ARRAY [0..2] OF REAL; i, j: INTEGER;
    cm: CMATRIX[1..2, 1..2]; cv, cr: CVECTOR[1..2];
    iv: IVECTOR[1..2]; r: INTERVAL;
    zi, wi, q: CINTERVAL; zm: CIMATRIX[1..1, 1..1]; u: RVECTOR[0..0]; zv: CIVECTOR[1..1];
    cw: CVECTOR[1..3];
BEGIN
  FOR i := 1 TO 3 DO BEGIN v[i] := i; s[i-1] := 10*i; FOR j := 1 TO 3 DO A[i, j] := 10*i + j END;
  x := #*(RVECTOR(A[2, *]) * v);
  WRITELN(x);
  x := #*(RVECTOR(A[*, 1]) * v);
  WRITELN(x);
  x := #*(RVECTOR(s) * v);
  WRITELN(x);
  x := #*(RVECTOR(v[2..3]) * RVECTOR(s[0..1]));
  WRITELN(x);
  FOR i := 1 TO 2 DO FOR j := 1 TO 2 DO BEGIN cm[i, j].RE := i; cm[i, j].IM := j END;
  cv[1].RE := 1.0; cv[1].IM := 0.0; cv[2].RE := 0.0; cv[2].IM := 1.0;
  cr := #*(HERM(cm) * cv);
  WRITELN(cr[1].RE, cr[1].IM, cr[2].RE, cr[2].IM);
  z := #*(FOR i := 2 DOWNTO 1 SUM (CONJ(cv[i]) * cm[i, i]));
  WRITELN(z.RE, z.IM);
  iv[1].INF := 1.0; iv[1].SUP := 2.0; iv[2].INF := -1.0; iv[2].SUP := 3.0;
  r := ##(iv * iv);
  WRITELN(r.INF, r.SUP);
  r := ##(INTVAL(v[1], v[3]) * INF(iv[2]) - SUP(iv[1]));
  WRITELN(r.INF, r.SUP);
  z := #*(COMPL(v[1], v[2]) * COMPL(v[3]) + RE(cv[2]) + IM(cv[2]));
  WRITELN(z.RE, z.IM);
  zi.RE.INF := 1; zi.RE.SUP := 2; zi.IM.INF := 3; zi.IM.SUP := 4;
  wi.RE.INF := 0; wi.RE.SUP := 0; wi.IM.INF := -1; wi.IM.SUP := 2;
  q := ##(CONJ(zi));
  WRITELN(q.RE.INF, q.RE.SUP, q.IM.INF, q.IM.SUP);
  q := ##(CONJ(zi) * wi);
  WRITELN(q.RE.INF, q.RE.SUP, q.IM.INF, q.IM.SUP);
  z := #*(SUP(CONJ(zi)) + INF(CONJ(zi)));
  WRITELN(z.RE, z.IM);
  zm[1, 1] := zi; u[0] := 1;
  zv := ##(HERM(zm) * u);
  WRITELN(zv[1].IM.INF, zv[1].IM.SUP);
  r := ##(IM(CONJ(zi)) - IM(zi));
  WRITELN(r.INF, r.SUP);
  cw := #*(CONJ(COMPL(ID(A), ID(A))) * v);
  WRITELN(cw[2].RE, cw[2].IM);
  { expect:  1.340000000000000E+002 }
  { expect:  1.460000000000000E+002 }
  { expect:  1.400000000000000E+002 }
  { expect:  8.000000000000000E+001 }
  { expect:  2.000000000000000E+000 1.000000000000000E+000 3.000000000000000E+000 0.000000000000000E+000 }
  { expect:  3.000000000000000E+000-1.000000000000000E+000 }
  { expect: -2.000000000000000E+000 1.300000000000000E+001 }
  { expect: -5.000000000000000E+000-3.000000000000000E+000 }
  { expect:  4.000000000000000E+000 6.000000000000000E+000 }
  { expect:  1.000000000000000E+000 2.000000000000000E+000-4.000000000000000E+000-3.000000000000000E+000 }
  { expect: -4.000000000000000E+000 8.000000000000000E+000-2.000000000000000E+000 4.000000000000000E+000 }
  { expect:  3.000000000000000E+000-7.000000000000000E+000 }
  { expect: -4.000000000000000E+000-3.000000000000000E+000 }
  { expect: -8.000000000000000E+000-6.000000000000000E+000 }
  { expect:  2.000000000000000E+000-2.000000000000000E+000 }
END.
