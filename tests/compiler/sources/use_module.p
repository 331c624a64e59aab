PROGRAM useshapes;
{ module: shapes }
USE GLOBAL shapes;                { warning: 102 at 3:5 }
VAR p: point; n: INTEGER;
BEGIN
  p.x := 3; p.y := -4;
  n := norm1(p);
  n := norm1(n)                   { error: 1611 at 8:8 text   INTEGER }
END.
