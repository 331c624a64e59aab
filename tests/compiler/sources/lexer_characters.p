PROGRAM characters;
{ The lexer's own errors; each leaves a sound program once the lexer has skipped or closed. }
VAR i: INTEGER; c: CHAR; s: STRING;
BEGIN
  i := 3 &;                       { error: 8004 at 5:10 text 38 }
  i := 4 ~ | };                   { error: 8004 at 6:10 text 126 } { error: 8004 at 6:12 text 124 } { error: 8004 at 6:14 text 125 }
  i := 5 "$;                      { error: 8004 at 7:10 text 34 } { error: 8004 at 7:11 text 36 }
  i := ORD('È') Èÿ;            { error: 8004 at 8:17 text 200 } { error: 8004 at 8:18 text 255 }
  c := 'é';
  s := 'it''s';
  s := 'never closed
  ;                               { error: 8003 at 11:21 }
  i := 007 { a comment that goes
  on } + (* and one that closes *) 1 { info: 12 at 13:33 }
END.
