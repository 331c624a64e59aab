{ The relations between any two texts, the operations on sets, and operands that fit none. }
PROGRAM relations(OUTPUT);
VAR s: STRING; t: STRING[4]; a: ARRAY [1..5] OF CHAR; c: CHAR; b: BOOLEAN;
    i: INTEGER; x, y: SET OF CHAR;
BEGIN
  b := s = t; b := s < a; b := s <= 'ab'; b := s > c;
  b := t = s; b := t <> a; b := t >= 'ab'; b := t < c;
  b := a = s; b := a = t; b := a = a; b := a = 'abc'; b := a = c;
  b := 'ab' = s; b := 'ab' = t; b := 'ab' = a; b := 'ab' = 'cd'; b := 'ab' = c;
  b := c = s; b := c = t; b := c = a; b := c = 'ab'; b := c = 'd';
  b := x = y; b := x <= y; b := c IN x; b := 'q' IN x; b := i IN [1, 3..5];
  x := x + y; x := x - [c]; x := x * [];
  i := i + b;    { error: 1607 at 13:10 }
  b := x = c;    { error: 1607 at 14:10 }
  b := c IN i    { error: 1607 at 15:10 }
END.
