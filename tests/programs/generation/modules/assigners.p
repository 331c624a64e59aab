MODULE assigners;
{ Assignment operators whose targets C passes by address: a SET and a static ARRAY. }
GLOBAL TYPE charset = GLOBAL SET OF CHAR;
GLOBAL TYPE triple = GLOBAL ARRAY [1..3] OF INTEGER;

GLOBAL OPERATOR := (VAR target: charset; c: CHAR);
BEGIN target := [c, SUCC(c)] END;

GLOBAL OPERATOR := (VAR target: triple; n: INTEGER);
VAR i: INTEGER;
BEGIN
  FOR i := 1 TO 3 DO target[i] := n * i
END;
END.
