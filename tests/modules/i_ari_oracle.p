PROGRAM i_ari_oracle(INPUT, OUTPUT);
{ Applies the operations of i_ari to operands read from INPUT and writes the results, so that a }
{ test can judge them against an independent oracle, REALs in the form of realtext. }
{ The program is run with "-sz", which shows the sign of a negative zero in IMAGE. Overflow }
{ does not trap here, so that bounds may be infinite. }
{ }
{ Each line of input is an operation code, then the bounds of the left and of the right }
{ operand; a REAL operand is its lower bound. Each line of output is the two bounds of the }
{ result; a REAL result is written twice. }
USE i_ari, realtext;

VAR
  code: INTEGER;
  a, b, c: INTERVAL;
  r: REAL;

PROCEDURE letoverflow; EXTERNAL 'x_disable_o';

BEGIN
  letoverflow;
  WHILE NOT EOF(INPUT) DO BEGIN
    READ(code);
    readinterval(a);
    readinterval(b);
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
    showinterval(c)
  END
END.
