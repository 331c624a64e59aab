MODULE timer;
{ A stop watch in milliseconds, for telling how long a computation took. INIT_TIMER starts it }
{ again; GET_TIMER reads it without stopping it. }
{ }
{ The watch counts the processor time of the program, which the run-time library gives in whole }
{ milliseconds since the program started. That count only grows, and it does not jump back at }
{ midnight as a time of day would, so a reading is never negative. The module starts the watch }
{ when it is set up, so a reading before the first INIT_TIMER counts from the program's start. }

{ The processor time used so far, in milliseconds. }
FUNCTION clock: INTEGER; EXTERNAL 'a_clck';

{ The clock at the last start of the watch. }
VAR started: INTEGER;

{ Starts the watch at zero. }
GLOBAL PROCEDURE INIT_TIMER;
BEGIN
  started := clock
END;

{ The milliseconds of processor time since the last INIT_TIMER: at least 0, and never less than }
{ an earlier reading since the same start. }
GLOBAL FUNCTION GET_TIMER: INTEGER;
BEGIN
  GET_TIMER := clock - started
END;

BEGIN
  INIT_TIMER
END.
