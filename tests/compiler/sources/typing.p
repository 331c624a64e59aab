PROGRAM typing;
{ Conditions, selectors and identifiers that typing refuses. }
TYPE point = RECORD x, y: INTEGER END;
VAR i: INTEGER; p: point;
BEGIN
  IF i THEN i := 1;               { error: 1107 at 6:8 }
  WHILE i DO i := 2;              { error: 1107 at 7:11 }
  i := undeclared + 1;            { error: 1213 at 8:8 }
  i := undeclared + 2;
  p.z := 3;                       { error: 1415 at 10:5 }
  i.x := 4;                       { error: 1414 at 11:4 }
  i := p.x + p.y
END.
