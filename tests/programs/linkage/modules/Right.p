MODULE Right;
{ Right and Left declare the same private names and need temporaries of the same kinds in their
  bodies; neither unit sees the other's. }
TYPE digits = SET OF 0..9;
     pair = ARRAY [1..2] OF INTEGER;
GLOBAL VAR rightseen: INTEGER;
VAR s: digits;
    p: pair;

FUNCTION evens: digits; BEGIN evens := [0, 2, 4, 6, 8] END;
FUNCTION twins(k: INTEGER): pair; BEGIN twins[1] := k; twins[2] := k END;
FUNCTION first(x: pair): INTEGER; BEGIN first := x[1] END;

GLOBAL FUNCTION rightcount: INTEGER;
VAR k, n: INTEGER;
BEGIN
  n := 0;
  FOR k := 0 TO 9 DO IF k IN s THEN n := n + 1;
  rightcount := n
END;

BEGIN
  s := evens - [2];
  p := twins(30);
  rightseen := 0;
  IF 4 IN evens * s THEN rightseen := p[1] + first(twins(40))
END.
