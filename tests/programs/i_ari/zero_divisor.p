PROGRAM zero_divisor(OUTPUT);
{ A divisor with zero as its bound: no interval holds every quotient, and the program ends with }
{ error 96. }
USE i_ari;
VAR x: INTERVAL;
BEGIN
  x := INTVAL(1.0, 2.0) / INTVAL(0.5, 4.0);
  WRITELN(x : 5 : 2);
  { expect: [ 0.25, 4.00] }
  x := x / INTVAL(0.0, 5.0);
  WRITELN('not reached')
END.
{ error: Division by an interval containing zero }
{ error: 'DIVIRIR' defined in 'i_ari.p' is called in 'zero_divisor.p' at line 10. }
{ exit: 255 }
