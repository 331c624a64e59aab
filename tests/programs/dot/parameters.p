{ #-expressions over the vector and matrix parameters of routines, by value and by reference. }
PROGRAM parameters(OUTPUT);
VAR a, b: RVECTOR[1..3]; M: RMATRIX[0..2, 0..2]; i, j: INTEGER; x: REAL;

FUNCTION dot(VAR u: RVECTOR; w: RVECTOR): REAL;
BEGIN
  dot := #*(u*w)
END;

PROCEDURE apply(VAR r: RVECTOR; VAR A: RMATRIX; u: RVECTOR);
BEGIN
  r := #*(A*u - u)
END;

BEGIN
  FOR i := 1 TO 3 DO BEGIN a[i] := i; b[i] := 1.0 END;
  FOR i := 0 TO 2 DO FOR j := 0 TO 2 DO M[i, j] := i;
  WRITELN(dot(a, b));
  { expect:  6.000000000000000E+000 }
  apply(b, M, a);
  WRITELN(b[1], b[2], b[3])
  { expect: -1.000000000000000E+000 4.000000000000000E+000 9.000000000000000E+000 }
END.
