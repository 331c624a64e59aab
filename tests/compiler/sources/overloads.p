PROGRAM overloads;
{ Routines of one name told apart by their parameters, and calls that fit none or two. }
{ An alias is the type that it names, in a signature as in a call. }
TYPE count = INTEGER; tally = count; real2 = REAL;
VAR x: INTEGER; y: REAL; b: BOOLEAN; k: tally;
PROCEDURE p (a: INTEGER; c: REAL);
BEGIN END;
PROCEDURE p (a: REAL; c: INTEGER);
BEGIN END;
PROCEDURE p (z: INTEGER; w: REAL);  { error: 5207 at 10:34 text P }
BEGIN END;
PROCEDURE p (z: tally; w: real2);   { error: 5207 at 12:33 text P }
BEGIN END;
PROCEDURE takes_real (r: REAL);
BEGIN END;
PROCEDURE q (a: count);
BEGIN END;
PROCEDURE q (a: REAL);
BEGIN END;
OPERATOR + (a: count; c: BOOLEAN) r: INTEGER;
BEGIN r := a END;
OPERATOR + (a: INTEGER; c: BOOLEAN) r: tally;  { error: 5301 at 22:45 }
BEGIN r := a END;
BEGIN
  p(x, y);
  p(y, x);
  p(k, y);
  p(x, x);                        { error: 5210 at 28:3 }
  p(k, k);                        { error: 5210 at 29:3 }
  takes_real(x);
  takes_real(k);
  q(k); q(x); q(y);
  x := k + b;
  y := k + k;
  takes_real(b)                   { error: 1613 at 35:3 text   BOOLEAN }
END.
