PROGRAM horner(OUTPUT);
{ Horner's rule in intervals, p := p*x + c[i], for a polynomial of high degree at many thin }
{ intervals x. The coefficients come from an integer generator, so that a peer can take the very }
{ same ones. Each enclosure is written with both its bounds rounded to nearest, 18 digits each, }
{ which tells any two REALs apart. }
USE i_ari;
CONST degree = 2000;
      points = 1000;
      multiplier = 171; modulus = 30269; { Wichmann and Hill's first generator, }
      quotient = 177; remainder = 2;     { with modulus = multiplier * quotient + remainder }
VAR c: ARRAY [0..degree] OF REAL;
    seed, i, k: INTEGER;
    low: REAL;
    x, p: INTERVAL;

{ The next value of the generator, worked out without leaving 16-bit INTEGERs (Schrage). }
PROCEDURE advance(VAR s: INTEGER);
BEGIN
  s := multiplier * (s MOD quotient) - remainder * (s DIV quotient);
  IF s < 0 THEN s := s + modulus
END;

BEGIN
  seed := 1;
  FOR i := 0 TO degree DO BEGIN
    advance(seed);
    c[i] := (seed - modulus DIV 2) / 1024
  END;
  FOR k := 0 TO points - 1 DO BEGIN
    low := (k - points DIV 2) / 512;
    x := INTVAL(low, low + 1 / 1048576);
    p := c[degree];
    FOR i := degree - 1 DOWNTO 0 DO p := p*x + c[i];
    WRITELN(INF(p) : 25 : 0, ' ', SUP(p) : 25 : 0)
  END
END.
