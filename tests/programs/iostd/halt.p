PROGRAM halt(OUTPUT);
USE iostd;
{ What a module does when it gives up: a report on the error output, the trace-back there, and
  the end of the program with an exit code, keeping what was written. }
VAR message: TEXT;

PROCEDURE giveup(code: INTEGER);
BEGIN
  REWRITE(message, 2);
  WRITELN(message, 'giving up with ', code:1);
  TRACEBACK(message);
  HALT(code)
END;

PROCEDURE work;
BEGIN
  WRITELN('working');
  giveup(3);
  WRITELN('not reached')
END;

BEGIN
  work;
  WRITELN('not reached either')
END.
{ expect: working }
{ error: giving up with 3 }
{ error: 'GIVEUP' defined in 'halt.p' is called in 'halt.p' at line 18. }
{ error: 'WORK' defined in 'halt.p' is called in 'halt.p' at line 23. }
{ exit: 3 }
