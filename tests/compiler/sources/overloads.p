PROGRAM overloads;
{ Routines of one name told apart by their parameters, and calls that fit none or two. }
VAR x: INTEGER; y: REAL; b: BOOLEAN;
PROCEDURE p (a: INTEGER; c: REAL);
BEGIN END;
PROCEDURE p (a: REAL; c: INTEGER);
BEGIN END;
PROCEDURE p (z: INTEGER; w: REAL);  { error: 5207 at 8:34 text P }
BEGIN END;
PROCEDURE takes_real (r: REAL);
BEGIN END;
BEGIN
  p(x, y);
  p(y, x);
  p(x, x);                        { error: 5210 at 15:3 }
  takes_real(x);
  takes_real(b)                   { error: 1613 at 17:3 text   BOOLEAN }
END.
