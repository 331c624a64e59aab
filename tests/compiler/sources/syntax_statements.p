PROGRAM statements;
{ Missing and misplaced symbols in statements: the parser assumes what is missing and goes on. }
VAR x: INTEGER; b: BOOLEAN;
BEGIN
  x := 1
  IF x > 0 THEN x := 2;           { error: 1104 at 6:3 }
  IF x > 0 BEGIN x := 3 END;      { error: 1298 at 7:12 text THEN }
  BEGIN x := 4 ELSE x := 5 END;   { error: 1117 at 8:16 text IF }
  BEGIN x := 6; UNTIL b END;      { error: 1117 at 9:17 text REPEAT }
  REPEAT x := 7 UNTIL b;
  x := 8
END.
