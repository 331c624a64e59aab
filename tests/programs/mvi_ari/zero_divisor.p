PROGRAM zero_divisor(OUTPUT);
{ A divisor that holds zero: an empty vector divides nothing, any other ends the program. }
USE i_ari, mv_ari, mvi_ari;
VAR v: IVECTOR[1..2]; e: IVECTOR[1..0]; x: INTERVAL;
BEGIN
  v := 1.0; x := INTVAL(-1.0, 1.0);
  e := e / x;
  WRITELN('empty');
  v := v / x
END.
{ expect: empty }
{ error: Division by an interval containing zero }
{ error: 'DIVVIRIR' defined in 'mvi_ari.p' is called in 'zero_divisor.p' at line 9. }
{ exit: 255 }
