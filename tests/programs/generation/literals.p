PROGRAM literals(OUTPUT);
{ A REAL literal met again and again has the same value at each use, and an inexact one raises }
{ the inexact flag at each use at which the flag is down; an exact one never does. }
VAR i: INTEGER;
    x, y: REAL;
    raised: ARRAY [1..3] OF BOOLEAN;

PROCEDURE lowerinexact; EXTERNAL 'x_lower_x';
FUNCTION inexactraised: BOOLEAN; EXTERNAL 'x_raised_x';

BEGIN
  FOR i := 1 TO 3 DO BEGIN
    lowerinexact;
    x := 0.1;
    raised[i] := inexactraised
  END;
  WRITELN(raised[1], ' ', raised[2], ' ', raised[3], ' ', x = 1 / 10);
  { expect: TRUE TRUE TRUE TRUE }
  FOR i := 1 TO 3 DO BEGIN
    lowerinexact;
    y := 0.5;
    raised[i] := inexactraised
  END;
  WRITELN(raised[1], ' ', raised[2], ' ', raised[3], ' ', y = 1 / 2);
  { expect: FALSE FALSE FALSE TRUE }
END.
