PROGRAM solve(INPUT, OUTPUT);
{ The verified solver on a random system A x = b of the order read from the input. The elements }
{ of A and b lie in (-1, 1) and come from an integer generator, so that a peer can take the very }
{ same ones. Writes the error code of LSS, then the bounds of each component of the enclosure, }
{ rounded to nearest with 18 digits, which tells any two REALs apart. }
USE i_ari, mv_ari, mvi_ari, lss;
CONST multiplier = 171; modulus = 30269; { Wichmann and Hill's first generator, }
      quotient = 177; remainder = 2;     { with modulus = multiplier * quotient + remainder }
VAR n, seed: INTEGER;

{ The next value of the generator, worked out without leaving 16-bit INTEGERs (Schrage). }
PROCEDURE advance(VAR s: INTEGER);
BEGIN
  s := multiplier * (s MOD quotient) - remainder * (s DIV quotient);
  IF s < 0 THEN s := s + modulus
END;

{ (s - modulus/2) / (modulus/2) for the next value s of the generator. }
FUNCTION element: REAL;
BEGIN
  advance(seed);
  element := (2 * seed - modulus) / modulus
END;

PROCEDURE run(n: INTEGER);
VAR A: RMATRIX[1..n, 1..n];
    b: RVECTOR[1..n];
    x: IVECTOR[1..n];
    i, j, err: INTEGER;
BEGIN
  FOR i := 1 TO n DO
    FOR j := 1 TO n DO A[i, j] := element;
  FOR i := 1 TO n DO b[i] := element;
  LSS(A, b, x, err);
  WRITELN(err : 1);
  IF err = 0 THEN
    FOR i := 1 TO n DO WRITELN(INF(x[i]) : 25 : 0, ' ', SUP(x[i]) : 25 : 0)
END;

BEGIN
  READ(n);
  seed := 1;
  run(n)
END.
