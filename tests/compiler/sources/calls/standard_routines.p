{ The standard routines that the compiler implements itself, given what they cannot take. }
PROGRAM standard_routines(OUTPUT);
TYPE ptr = ^INTEGER; color = (red, green, blue); vec = ARRAY [1..5] OF INTERVAL;
     short = ARRAY [1..4] OF INTERVAL;
CONST two = 2;
VAR i: INTEGER; c: CHAR; b: BOOLEAN; x: REAL; p: ptr; s: STRING; e: color;
    a: ARRAY [1..3, 0..9] OF INTEGER; name: ARRAY [1..8] OF CHAR;
    v, w: vec; u: short; iv: INTERVAL; f: TEXT; g: FILE OF INTEGER; r: RVECTOR[1..5];
FUNCTION fresh: RVECTOR[1..2];
BEGIN
  fresh := r
END;
BEGIN
  i := LBOUND(a) + UBOUND(a, two) + LB(r) + UB(r, 1) + ORD(c) + INTEGER(e);
  e := SUCC(e); c := PRED(c); s := STRING('text'); s := STRING(name);
  iv := SCALP(v, w, 1);
  b := EOF; b := EOLN; b := EOF(g); b := EOLN(f);
  RESET(f); REWRITE(f, 'out.txt'); REWRITE(f, 'o'); RESET(g); GET(f); PUT(g); RESET(g, name);
  WRITE(f, 'text'); WRITE(f, name:10); WRITE(g, i + 1); READ(g, i);
  NEW(p); DISPOSE(p);
  i := UBOUND(a, 0);        { error: 1604 at 21:18 }
  i := UBOUND(a, i);        { error: 1604 at 22:18 }
  i := UBOUND(a, 3);        { error: 1605 at 23:18 }
  i := UBOUND(fresh);       { error: 1606 at 24:15 }
  i := UBOUND(x);           { error: 1611 at 25:8 text   REAL }
  x := SUCC(x);             { stdmod's SUCC of a REAL }
  iv := SCALP(v, u, 1);     { error: 1603 at 27:9 }
  iv := SCALP(v, w, x);     { error: 1611 at 28:9 text s VEC, VEC, REAL }
  NEW(p, 1);                { warning: 171 at 29:10 }
  NEW(NIL);                 { error: 1602 at 30:7 }
  NEW(i);                   { error: 1613 at 31:3 text   INTEGER }
  READ(g, i + 1);           { error: 1602 at 32:13 }
  WRITE(g, 'c');            { error: 1616 at 33:3 text s FILE, CHAR }
  RESET(f, v);              { error: 1613 at 34:3 text s TEXT, VEC }
  GET(i);                   { error: 1613 at 35:3 text   INTEGER }
  b := EOLN(g)              { error: 1611 at 36:8 text   FILE }
END.
