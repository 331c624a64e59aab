PROGRAM arithmetic(OUTPUT);
{ Sums, multiples and products in the three roundings, paired by position; results over the }
{ index ranges of the left operand. Small integers make every result exact, so that all three }
{ roundings must agree; 0.1 and 1/3 make them differ, by exactly one REAL. }
USE mv_ari;
VAR a: RVECTOR[1..3]; b: RVECTOR[5..7]; c: RVECTOR[1..3]; d: RVECTOR[5..7];
    ones: RVECTOR[7..9]; y: RVECTOR[4..5]; e, f: RVECTOR[3..2];
    M: RMATRIX[4..5, -1..1]; N: RMATRIX[0..2, 10..13]; P, Q, R: RMATRIX[4..5, 10..13];
    i, j: INTEGER;

PROCEDURE answer(b: BOOLEAN);
BEGIN
  IF b THEN WRITE('T') ELSE WRITE('F')
END;

{ Whether down <= nearest <= up, and down and up are equal or neighbours. }
PROCEDURE bracket(down, nearest, up: REAL);
BEGIN
  answer((down <= nearest) AND (nearest <= up) AND ((down = up) OR (SUCC(down) = up)));
  answer(down = up)
END;

{ The same for element i of three vectors. }
PROCEDURE elements(down, nearest, up: RVECTOR; i: INTEGER);
BEGIN
  bracket(down[i], nearest[i], up[i])
END;

PROCEDURE row(VAR v: RVECTOR);
VAR i: INTEGER;
BEGIN
  WRITE(LBOUND(v) : 1, '..', UBOUND(v) : 1, ':');
  FOR i := LBOUND(v) TO UBOUND(v) DO WRITE(ROUND(v[i]) : 4);
  WRITELN
END;

BEGIN
  FOR i := 1 TO 3 DO BEGIN a[i] := i; b[i + 4] := 10 * i END;
  { element 1 of a meets element 5 of b }
  row(a + b); row(b - a); row(a +< b); row(a -> b);
  { expect: 1..3:  11  22  33 }
  { expect: 5..7:   9  18  27 }
  { expect: 1..3:  11  22  33 }
  { expect: 1..3:  -9 -18 -27 }
  row(2.0 * a); row(b * 0.5); row(b / 10.0); row(2.0 *> a); row(b /< 10.0);
  { expect: 1..3:   2   4   6 }
  { expect: 5..7:   5  10  15 }
  { expect: 5..7:   1   2   3 }
  { expect: 1..3:   2   4   6 }
  { expect: 5..7:   1   2   3 }

  { one third of 1 and a tenth times 3 are no REALs: down and up are neighbours }
  c := a / 3.0;
  elements(a /< 3.0, c, a /> 3.0, 1);
  elements(a /< 3.0, c, a /> 3.0, 3);
  d := 0.1;
  elements(d *< 3.0, d * 3.0, d *> 3.0, 5);
  elements(3.0 *< d, 3.0 * d, 3.0 *> d, 6);
  elements(c +< d, c + d, c +> d, 1);
  elements(c -< d, c - d, c -> d, 2);
  WRITELN;
  { expect: TFTTTFTFTFTF }

  { scalar products: exact sums rounded once. 1 + 20 + 60 is exact; three stored tenths sum to }
  { no REAL, and the result never passes through one }
  bracket(a *< b, a * b, a *> b);
  WRITE(' ', ROUND(a * b) : 1, ' ');
  bracket(d *< a, d * a, d *> a);
  bracket(c *< d, c * d, c *> d);
  answer(e * f = 0.0);
  { no intermediate overflow: 1E308 + 1E308 - 1E308 is 1E308 }
  b[5] := 1E308; b[6] := 1E308; b[7] := -1E308; ones := 1.0;
  answer((b * ones = 1E308) AND (b *< ones = 1E308) AND (b *> ones = 1E308));
  WRITELN;
  { expect: TT 140 TFTFTT }

  { a 2 x 3 times a 3 x 4 matrix: A's rows, B's columns }
  FOR i := 4 TO 5 DO FOR j := -1 TO 1 DO M[i, j] := 3 * (i - 4) + j + 2;
  N := 0.0;
  FOR i := 0 TO 2 DO BEGIN N[i, 10 + i] := 1.0; N[i, 13] := 1.0 END;
  P := M * N; Q := M *< N; R := M *> N;
  FOR i := 4 TO 5 DO row(P[i, *]);
  { expect: 10..13:   1   2   3   6 }
  { expect: 10..13:   4   5   6  15 }
  answer((P = Q) AND (Q = R));
  y := M * ones; row(y);
  answer((M *< ones = y) AND (M *> ones = y));
  WRITELN;
  { expect: T4..5:   6  15 }
  { expect: T }

  { every element on a line of its own, rows ended by an empty line }
  WRITE(OUTPUT, ID(2, 2));
  { expect:  }
  { expect:  1.000000000000000E+000 }
  { expect:  0.000000000000000E+000 }
  { expect:  }
  { expect:  0.000000000000000E+000 }
  { expect:  1.000000000000000E+000 }
  { expect:  }
  WRITE(OUTPUT, y)
  { expect:  }
  { expect:  6.000000000000000E+000 }
  { expect:  1.500000000000000E+001 }
END.
