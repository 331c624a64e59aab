PROGRAM declarations;
{ Names declared twice, and headings that say too much or too little. }
TYPE t = INTEGER;
  t = CHAR;                       { error: 1022 at 4:3 }
VAR a: INTEGER;
  a: BOOLEAN;                     { error: 5209 at 6:3 text A }
PROCEDURE p: INTEGER;             { error: 1032 at 7:12 }
BEGIN END;
PROCEDURE q; FORWARD;             { error: 5211 at 9:11 text Q }
BEGIN
  a := 1
END.
