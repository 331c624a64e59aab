PROGRAM i_ari_oracle(INPUT, OUTPUT);
{ Applies the operations of i_ari to operands read from INPUT and writes the results, so that a }
{ test can judge them against an independent oracle. A REAL travels as four INTEGERs, exact both }
{ ways: a kind (1 zero, 2 finite, 3 infinite, negated when the sign bit is set), the exponent e }
{ and the 52 fraction bits f of x = 1.f times 2^e, split into an upper and a lower 26 bits. }
{ The program is run with "-sz", which shows the sign of a negative zero in IMAGE. Overflow }
{ does not trap here, so that bounds may be infinite. }
{ }
{ Each line of input is an operation code, then the bounds of the left and of the right }
{ operand; a REAL operand is its lower bound. Each line of output is the two bounds of the }
{ result; a REAL result is written twice. }
USE i_ari;

CONST
  halfword = 67108864.0;         { 2^26 }
  fraction = 4503599627370496.0; { 2^52 }
  infinite = 2147483647;         { what EXPO gives for an infinity }

VAR
  code: INTEGER;
  a, b, c: INTERVAL;
  r: REAL;

PROCEDURE letoverflow; EXTERNAL 'x_disable_o';

FUNCTION decoded(kind, exponent, upper, lower: INTEGER): REAL;
VAR x: REAL;
BEGIN
  IF ABS(kind) = 1 THEN x := 0.0
  ELSE IF ABS(kind) = 3 THEN x := 1E308 * 10.0
  ELSE x := COMP(1.0 + (upper * halfword + lower) / fraction, exponent);
  IF kind < 0 THEN x := -x;
  decoded := x
END;

FUNCTION readreal: REAL;
VAR kind, exponent, upper, lower: INTEGER;
BEGIN
  READ(kind, exponent, upper, lower);
  readreal := decoded(kind, exponent, upper, lower)
END;

PROCEDURE show(x: REAL);
VAR f: REAL; kind, upper: INTEGER; written: STRING;
BEGIN
  written := IMAGE(x);
  IF (x < 0.0) OR (written[1] = '-') THEN kind := -1 ELSE kind := 1;
  IF x = 0.0 THEN WRITE(' ', kind : 1, ' 0 0 0')
  ELSE IF EXPO(x) = infinite THEN WRITE(' ', 3 * kind : 1, ' 0 0 0')
  ELSE BEGIN
    f := (ABS(MANT(x)) - 1.0) * fraction;
    upper := TRUNC(f / halfword);
    WRITE(' ', 2 * kind : 1, ' ', EXPO(x) : 1, ' ', upper : 1, ' ', TRUNC(f - upper * halfword) : 1)
  END
END;

BEGIN
  letoverflow;
  WHILE NOT EOF(INPUT) DO BEGIN
    READ(code);
    a.INF := readreal; a.SUP := readreal;
    b.INF := readreal; b.SUP := readreal;
    READLN;
    r := b.INF;
    IF code = 1 THEN c := a + b
    ELSE IF code = 2 THEN c := a - b
    ELSE IF code = 3 THEN c := a * b
    ELSE IF code = 4 THEN c := a / b
    ELSE IF code = 5 THEN c := a.INF + b
    ELSE IF code = 6 THEN c := a.INF - b
    ELSE IF code = 7 THEN c := a.INF * b
    ELSE IF code = 8 THEN c := a.INF / b
    ELSE IF code = 9 THEN c := a + r
    ELSE IF code = 10 THEN c := a - r
    ELSE IF code = 11 THEN c := a * r
    ELSE IF code = 12 THEN c := a / r
    ELSE IF code = 13 THEN c := a +* b
    ELSE IF code = 14 THEN c := a ** b
    ELSE IF code = 15 THEN c := SQR(a)
    ELSE IF code = 16 THEN c := ABS(a)
    ELSE IF code = 17 THEN c := MID(a)
    ELSE IF code = 18 THEN c := DIAM(a)
    ELSE IF code = 19 THEN c := -a
    ELSE IF code = 20 THEN c := a.INF +* r
    ELSE IF code = 21 THEN c := BLOW(a, r);
    show(c.INF); show(c.SUP);
    WRITELN
  END
END.
