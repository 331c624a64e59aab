{ Assignments: whole arrays and strings, texts of every length, and targets that are none. }
PROGRAM assignments(OUTPUT);
CONST three = 3;
VAR a: ARRAY [1..5] OF CHAR;
    b: ARRAY [1..10] OF CHAR;
    r: ARRAY [1..3] OF INTEGER;
    q: ARRAY [0..2] OF INTEGER;
    p: ARRAY [1..4] OF INTEGER;
    s: STRING;
    t: STRING[8];
    i: INTEGER;
    f, g: TEXT;
BEGIN
  a := 'abc';
  a := 'abcdefgh';
  a := 'abcde';
  a := 'x';
  s := 'x';
  t := a;      { error: 1607 at 19:5 }  { a char array becomes a STRING only through STRING(a) }
  s := t;
  r := q;
  a := b;      { error: 1607 at 22:5 }
  r := p;      { error: 1607 at 23:5 }
  f := g;      { error: 1608 at 24:5 }
  three := i;  { error: 1205 at 25:3 }
  i := TRUE    { error: 1607 at 26:5 }
END.
