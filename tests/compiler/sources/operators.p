PROGRAM operators;
{ A named operator with two overloads of equal cost, and operands that fit no operator. }
PRIORITY plus = +;
VAR x: INTEGER; y: REAL; b: BOOLEAN;
  a3: ARRAY [1..3] OF INTEGER; a4: ARRAY [1..4] OF INTEGER;
OPERATOR plus (l: INTEGER; r: REAL) result: REAL;
BEGIN result := r END;
OPERATOR plus (l: REAL; r: INTEGER) result: REAL;
BEGIN result := l END;
BEGIN
  y := x plus y;
  y := x plus x;                  { error: 5302 at 12:10 }
  x := x + b;                     { error: 1607 at 13:10 text s INTEGER + BOOLEAN }
  a3 := a4                        { error: 1607 at 14:6 }
END.
