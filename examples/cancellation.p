PROGRAM cancellation (OUTPUT);
{ The dot product of x = (1E20, 1, -1E20, 1E-10) and y = (1, 3, 1, 1) is 3 + 1E-10. Added up }
{ term by term in REALs, the 3 is lost against 1E20 and the result is 1E-10. Written as a }
{ #-expression, the same sum is accumulated exactly and rounded once: to nearest with #*, and }
{ down and up with #< and #>, which bracket the exact value. }
VAR x, y: RVECTOR[1 .. 4];
    plain: REAL;
    i: INTEGER;
BEGIN
  x[1] := 1E20; x[2] := 1; x[3] := -1E20; x[4] := 1E-10;
  y[1] := 1;    y[2] := 3; y[3] := 1;     y[4] := 1;
  plain := 0;
  FOR i := 1 TO 4 DO plain := plain + x[i] * y[i];
  WRITELN('term by term  ', plain : 20 : 15);
  WRITELN('exact, #*     ', #*(FOR i := 1 TO 4 SUM (x[i] * y[i])) : 20 : 15);
  WRITELN('rounded down  ', #<(x * y) : 20 : 15 : -1);
  WRITELN('rounded up    ', #>(x * y) : 20 : 15 : 1)
END.
