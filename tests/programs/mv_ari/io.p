PROGRAM io(INPUT, OUTPUT);
{ Reading real vectors and matrices element by element across blanks and line ends, and writing }
{ them one element to a line, rows ended by an empty line. }
USE mv_ari;
VAR v: RVECTOR[0..2]; M: RMATRIX[1..2, 1..2];
BEGIN
  READ(v);
  { input: 1.5 -2 }
  { input:   0.25 }
  READ(M);
  { input: 1 2 3 }
  { input: 4 }
  WRITE(OUTPUT, v);
  { expect:  }
  { expect:  1.500000000000000E+000 }
  { expect: -2.000000000000000E+000 }
  { expect:  2.500000000000000E-001 }
  WRITE(OUTPUT, M)
  { expect:  }
  { expect:  1.000000000000000E+000 }
  { expect:  2.000000000000000E+000 }
  { expect:  }
  { expect:  3.000000000000000E+000 }
  { expect:  4.000000000000000E+000 }
  { expect:  }
END.
