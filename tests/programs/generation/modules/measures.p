MODULE measures;
{ Aliases for the program aliases to import: of INTEGER, of an alias, of REAL and of an
  enumeration, in a signature and an operator. }
GLOBAL TYPE count = INTEGER;
GLOBAL TYPE tally = count;
GLOBAL TYPE real2 = REAL;
GLOBAL TYPE colour = (red, green, blue);
GLOBAL TYPE hue = colour;

GLOBAL FUNCTION twice(n: count): tally;
BEGIN twice := 2 * n END;

GLOBAL PROCEDURE bump(VAR n: INTEGER);
BEGIN n := n + 1 END;

GLOBAL OPERATOR ** (a: tally; b: INTEGER) r: count;
VAR i: INTEGER;
BEGIN
  r := 1;
  FOR i := 1 TO b DO r := r * a
END;
END.
