MODULE realtext;
{ How the oracle programs of the module tests read and write a REAL, so that it passes to and }
{ from the judge exact both ways: as four INTEGERs, a kind (1 zero, 2 finite, 3 infinite, negated }
{ when the sign bit is set), the exponent e and the 52 fraction bits f of |x| = 1.f times 2^e, }
{ split into an upper and a lower 26 bits. A negative zero is told only in a program run with }
{ "-sz", which shows its sign in IMAGE; elsewhere it is written as a zero. An interval is its }
{ two bounds. }
USE i_ari;

CONST
  halfword = 67108864.0;         { 2^26 }
  fraction = 4503599627370496.0; { 2^52 }
  infinite = 2147483647;         { what EXPO gives for an infinity }
  zero = 1;                      { the kinds }
  finite = 2;
  infinity = 3;

GLOBAL FUNCTION readreal: REAL;
VAR kind, exponent, upper, lower: INTEGER; x: REAL;
BEGIN
  READ(kind, exponent, upper, lower);
  IF ABS(kind) = zero THEN x := 0.0
  ELSE IF ABS(kind) = infinity THEN x := 1E308 * 10.0
  ELSE x := COMP(1.0 + (upper * halfword + lower) / fraction, exponent);
  IF kind < 0 THEN x := -x;
  readreal := x
END;

GLOBAL PROCEDURE readinterval(VAR x: INTERVAL);
BEGIN
  x.INF := readreal;
  x.SUP := readreal
END;

{ Writes the REAL with a blank before it. }
GLOBAL PROCEDURE show(x: REAL);
VAR f: REAL; sign, upper: INTEGER; written: STRING;
BEGIN
  written := IMAGE(x);
  IF (x < 0.0) OR (written[1] = '-') THEN sign := -1 ELSE sign := 1;
  IF x = 0.0 THEN WRITE(' ', zero * sign : 1, ' 0 0 0')
  ELSE IF EXPO(x) = infinite THEN WRITE(' ', infinity * sign : 1, ' 0 0 0')
  ELSE BEGIN
    f := (ABS(MANT(x)) - 1.0) * fraction;
    upper := TRUNC(f / halfword);
    WRITE(' ', finite * sign : 1, ' ', EXPO(x) : 1, ' ', upper : 1, ' ',
          TRUNC(f - upper * halfword) : 1)
  END
END;

{ Writes the interval on a line of its own. }
GLOBAL PROCEDURE showinterval(x: INTERVAL);
BEGIN
  show(x.INF);
  show(x.SUP);
  WRITELN
END;

{ Nothing to set up. }
BEGIN
END.
