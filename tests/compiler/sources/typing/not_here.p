{ What an expression cannot hold, each reported once: a part of a function's result as a target, }
{ and a SUM loop outside a #-expression. }
PROGRAM not_here(OUTPUT);
TYPE pair = RECORD x, y: INTEGER END;
VAR i: INTEGER;
    a, b: REAL;
    v: RVECTOR[1..3];
FUNCTION fr: pair; VAR t: pair; BEGIN t.x := 1; t.y := 2; fr := t END;
BEGIN
  fr.x := 3;                                 { error: 1205 at 10:5 }
  i := fr.y;                                 { error: 1205 at 11:10 }
  a := #*(FOR i := 1 TO 3 SUM (v[i]));
  a := b + FOR i := 1 TO 3 SUM (v[i]);       { error: 1218 at 13:12 }
  IF FOR i := 1 TO 3 SUM (v[i]) THEN;        { error: 1218 at 14:6 }
  WRITELN(FOR i := 1 TO 3 SUM (b))           { error: 1218 at 15:11 }
END.
