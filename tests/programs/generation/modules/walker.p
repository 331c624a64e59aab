MODULE walker;
{ Calls a routine that it is given, which may be nested deep in the unit that gives it. }
VAR state: INTEGER;

PROCEDURE note; BEGIN state := state + 1 END;

GLOBAL PROCEDURE each(n: INTEGER; PROCEDURE visit(k: INTEGER));
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO n DO BEGIN note; visit(k) END
END;

GLOBAL FUNCTION visits: INTEGER;
BEGIN visits := state END;

BEGIN
  state := 0
END.
