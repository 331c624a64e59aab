PROGRAM harmonic (OUTPUT);
{ The harmonic numbers H(n) = 1 + 1/2 + ... + 1/n as exact fractions, with the operators of the }
{ module fraction beside this program. }
USE fraction;
VAR h: FRACTION;
    n: INTEGER;
BEGIN
  h := FRAC(0, 1);
  FOR n := 1 TO 10 DO BEGIN
    h := h + FRAC(1, n);
    WRITELN('H(', n : 2, ') = ', h)
  END;
  WRITELN('2 * H(10) = ', FRAC(2, 1) * h)
END.
