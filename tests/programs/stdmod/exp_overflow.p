PROGRAM exp_overflow(OUTPUT);
{ A result too large for a REAL is an overflow and ends the program. }
BEGIN
  WRITELN(EXP(709.0) > 8.2E307);
  WRITELN(EXP(710.0))
END.
{ expect: TRUE }
{ error: 'r_exp' }
{ error: Overflow: the result is too large. }
{ exit: 1 }
