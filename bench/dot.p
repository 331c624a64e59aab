PROGRAM dot(OUTPUT);
{ The exact dot product #*(x*y) of two long vectors, rounded to nearest, worked out many times, }
{ so that the time is that of the dot product and hardly that of drawing the operands. }
{ The operands have mixed signs and exponents from 2^-20 to 2^20, and come from an integer }
{ generator, so that a peer can take the very same ones. The result is written with 18 digits, }
{ which tells any two REALs apart. }
CONST terms = 100000;
      repeats = 100;
      least = -20; greatest = 20;        { the exponents of the operands }
      multiplier = 171; modulus = 30269; { Wichmann and Hill's first generator, }
      quotient = 177; remainder = 2;     { with modulus = multiplier * quotient + remainder }
VAR x, y: RVECTOR[1..terms];
    power: ARRAY [least..greatest] OF REAL;
    seed, i, k: INTEGER;
    d: REAL;

{ The next value of the generator, worked out without leaving 16-bit INTEGERs (Schrage). }
PROCEDURE advance(VAR s: INTEGER);
BEGIN
  s := multiplier * (s MOD quotient) - remainder * (s DIV quotient);
  IF s < 0 THEN s := s + modulus
END;

{ +-(1 + f) * 2^e, with f, the sign and e drawn from three values of the generator. }
FUNCTION operand: REAL;
VAR fraction: REAL;
BEGIN
  advance(seed);
  fraction := 1 + seed / modulus;
  advance(seed);
  IF ODD(seed) THEN fraction := -fraction;
  advance(seed);
  operand := fraction * power[least + seed MOD (greatest - least + 1)]
END;

BEGIN
  power[0] := 1;
  FOR i := 1 TO greatest DO power[i] := power[i - 1] * 2;
  FOR i := -1 DOWNTO least DO power[i] := power[i + 1] / 2;
  seed := 1;
  FOR i := 1 TO terms DO BEGIN
    x[i] := operand;
    y[i] := operand
  END;
  FOR k := 1 TO repeats DO BEGIN
    d := #*(x*y);
    WRITELN(d : 25 : 0)
  END
END.
