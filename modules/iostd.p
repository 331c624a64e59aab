MODULE iostd;
{ The second standard module: what a module needs to report an error and end the program, and }
{ the text files that are named by a STRING or searched for among the system's files. A unit }
{ that wants them names the module in its USE clause. }

{ ---- Ending with an error ------------------------------------------------------------------ }

{ REWRITE (f, kind) opens f for writing on 1 the console output, 2 the error output, 8 a new }
{ temporary file or 9 the file that the command line names for f. }
GLOBAL PROCEDURE REWRITE (VAR f: TEXT; kind: INTEGER); EXTERNAL 'f_rwrn';

{ Writes into f the line being executed and the chain of the routines that called it. }
GLOBAL PROCEDURE TRACEBACK (VAR f: TEXT); EXTERNAL 'f_back';

{ Ends the program at once, with the given exit code; what was written is not lost. }
GLOBAL PROCEDURE HALT (code: INTEGER); EXTERNAL 'a_exit';

{ ---- Files named by a STRING --------------------------------------------------------------- }

{ Whether a file of that name exists and can be opened for reading. An empty name traps and }
{ gives FALSE. }
GLOBAL FUNCTION FILEEXISTS (name: STRING): BOOLEAN; EXTERNAL 'f_sexs';

{ RESET (f, name) opens f for reading from the file of that name; an empty name means the }
{ console input. A name of 64 characters or more, or a file that cannot be opened, traps. }
GLOBAL PROCEDURE RESET (VAR f: TEXT; name: STRING); EXTERNAL 'f_srse';

{ Opens f for reading from the system file of that name, searched for from the given level }
{ down; the level where it was found, or 0 when it was found nowhere. }
GLOBAL FUNCTION RESETSYSTEM (VAR f: TEXT; name: STRING; level: INTEGER): INTEGER;
  EXTERNAL 'f_ok24';

{ Nothing to set up. }
BEGIN
END.
