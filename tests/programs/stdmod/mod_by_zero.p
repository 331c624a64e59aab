PROGRAM mod_by_zero(OUTPUT);
{ A MOD whose right operand is not positive ends the program with a report, after what was
  written before. }
VAR i: INTEGER;
BEGIN
  i := 0;
  WRITELN('before');
  WRITELN(7 MOD i);
  WRITELN('after')
END.
{ expect: before }
{ error: The right operand of MOD must be positive. }
{ error: int    : 0x00000007            7 }
{ exit: 1 }
