PROGRAM expressions;
{ Expressions cut short or wrongly bracketed. }
VAR x: INTEGER; v: ARRAY [1..3] OF INTEGER;
BEGIN
  x := (1 + 2;                    { error: 1215 at 5:14 }
  x := v[1;                       { error: 1214 at 6:11 }
  x := ();                        { error: 1208 at 7:9 }
  x := v[];                       { error: 1206 at 8:10 }
  x := (1];                       { error: 1207 at 9:10 }
  x := ;                          { error: 1216 at 10:8 }
  x := x + ;                      { error: 1201 at 11:12 }
  x := 1^;                        { error: 1205 at 12:9 }
  x := 1 2;                       { error: 1202 at 13:10 }
  x := (1, 2);                    { error: 1209 at 14:10 }
  x := 1
END.
