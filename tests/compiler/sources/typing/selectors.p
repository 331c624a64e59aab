{ Names, fields, pointers, set constructors and #-expressions used wrongly. }
PROGRAM selectors(OUTPUT);
TYPE rec = RECORD f: INTEGER; CASE k: BOOLEAN OF TRUE: (g: REAL); FALSE: (h: CHAR) END;
     ptr = ^rec;
VAR r: rec; p: ptr; i: INTEGER; x: SET OF CHAR;
FUNCTION f1(n: INTEGER): INTEGER;
BEGIN
  f1 := n;
  f1(1) := n       { error: 1410 at 9:3 }
END;
PROCEDURE p1;
BEGIN
END;
BEGIN
  r.f := 1; r.g := 2; r.h := 'c'; p^.f := 3; p := NIL;
  i := p1;         { error: 1411 at 16:8 }
  f1(2);           { error: 1412 at 17:3 }
  i := i^;         { error: 1413 at 18:9 }
  i := i.f;        { error: 1414 at 19:9 }
  i := r.z;        { error: 1415 at 20:10 }
  i := p1[1];      { error: 1416 at 21:8 }
  i := EOF[1];     { error: 1416 at 22:8 }
  FORWARD[1] := i; { error: 1416 at 23:3 }
  i := i(1);       { error: 1409 at 24:8 }
  x := ['a', 1];   { error: 1408 at 25:14 }
  x := [1.5];      { error: 1601 at 26:9 }
  i := #(i)        { error: 1607 at 27:5 }
END.
