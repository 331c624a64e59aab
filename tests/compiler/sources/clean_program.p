PROGRAM clean (OUTPUT);
{ Declarations and statements of most kinds, all of them sound: korc must report nothing. }
CONST
  size = 10;
  greeting = 'hello';
  initial = 'A';
  negative = -size;
TYPE
  range = 1..size;
  vector = ARRAY [range] OF INTEGER;
  colour = (red, green, blue);
  point = RECORD x, y: INTEGER END;
  link = ^node;
  node = RECORD value: INTEGER; next: link END;
  name = ARRAY [1..5] OF CHAR;
VAR
  v: vector;
  i, total: INTEGER;
  c: CHAR;
  b: BOOLEAN;
  p: point;
  hue: colour;
  s, t: STRING;
  n: name;
  list: link;
  letters: SET OF CHAR;

FUNCTION sum (VAR a: vector): INTEGER;
VAR k, partial: INTEGER;
BEGIN
  partial := 0;
  FOR k := 1 TO size DO partial := partial + a[k];
  sum := partial
END;

PROCEDURE swap (VAR a, b: INTEGER);
VAR t: INTEGER;
BEGIN
  t := a; a := b; b := t
END;

BEGIN
  FOR i := 1 TO size DO v[i] := i * i;
  total := sum(v);
  i := 0;
  WHILE i < size DO i := i + 1;
  REPEAT i := i - 1 UNTIL i = 0;
  IF total > 100 THEN b := TRUE ELSE b := FALSE;
  hue := green;
  CASE hue OF
    red: i := 1;
    green, blue: i := 2
  END;
  p.x := 1; p.y := 2;
  WITH p DO swap(x, y);
  NEW(list); list^.value := 3; list^.next := NIL;
  c := initial;
  b := (c >= 'A') AND (c <= 'Z') OR NOT b;
  c := 'é';
  b := ORD(c) = 233;
  c := CHR(200);
  b := c > 'z';
  s := greeting;
  t := 'help';
  b := (s < t) AND (s <> 'hell') AND (s > c);
  n := 'abcde';
  b := (n = 'abcde') OR (n < s);
  letters := ['a'..'z', '_'];
  b := c IN letters;
  i := total DIV 3 MOD 7 - ORD(c) + SUCC(2) + negative;
  WRITELN(OUTPUT, 'total ', total:5)
END.
