MODULE Counters;
{ A module whose name has capitals: it is initialised all the same. Its private names are those
  of the module walker, and neither sees the other's. }
GLOBAL VAR total: INTEGER;
GLOBAL VAR caption: STRING;
VAR state: INTEGER;

GLOBAL PROCEDURE add(n: INTEGER); FORWARD;

PROCEDURE note(n: INTEGER);
BEGIN state := state + n END;

GLOBAL FUNCTION described(n: INTEGER): STRING;
BEGIN
  IF n > 0 THEN described := caption ELSE described := 'none'
END;

GLOBAL PROCEDURE add(n: INTEGER);
BEGIN
  note(n);
  total := total + n
END;

BEGIN
  total := 100;
  state := 0;
  caption := described(0);
  caption := 'counted'
END.
