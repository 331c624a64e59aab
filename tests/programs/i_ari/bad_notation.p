PROGRAM bad_notation(INPUT, OUTPUT);
{ A parenthesis where the closing bracket belongs: the program ends with the message of error }
{ 93 and the trace-back on the standard error stream, and with exit code -1. }
{ input: [1,2) }
USE i_ari;
VAR x: INTERVAL;
BEGIN
  WRITELN('reading');
  { expect: reading }
  READ(x);
  WRITELN('not reached')
END.
{ error: Illegel notation of interval in readinterval }
{ error: 'READ' defined in 'i_ari.p' is called in 'bad_notation.p' at line 10. }
{ exit: 255 }
