{ Indexed variables, subarrays and what they cannot take. }
PROGRAM indexing(OUTPUT);
TYPE color = (red, green, blue); row = ARRAY [1..3] OF REAL;
     grid = ARRAY [1..3, 1..3] OF REAL;
VAR i, j: INTEGER; x: REAL; c: CHAR; s: STRING; a: grid; k: color;
    t: ARRAY [color] OF INTEGER; v: RVECTOR[1..3]; m: RMATRIX[1..3, 1..3];
    big: DYNAMIC ARRAY [1..2, 1..2, 1..2, 1..2] OF REAL;
BEGIN
  x := a[i, j] + a[i][j] + v[i] + m[i, j] + big[1, 2, 1, 2];
  c := s[i]; i := t[k] + t[blue];
  v := m[i, *]; v := m[*, j]; v := m[i]; v := v[2..3]; v := v[2..*]; v := v[*..2];
  m := m[1..2, *];
  v := a[i, *];             { warning: 120 at 13:8 text RVECTOR }
  x := a[x, 1];             { error: 1503 at 14:10 }
  x := t[1];                { error: 1503 at 15:10 }
  x := v[c];                { error: 1502 at 16:10 }
  c := s[x];                { error: 1502 at 17:10 }
  x := a[1, 2, 3];          { error: 1504 at 18:16 }
  c := s[1, 2];             { error: 1504 at 19:13 }
  x := x[1];                { error: 1417 at 20:8 }
  x := m[*, 1][2]           { error: 1506 at 21:16 }
END.
