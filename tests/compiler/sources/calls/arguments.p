{ Arguments: values for VAR parameters, routines for routine parameters, calls that fit none. }
PROGRAM arguments(OUTPUT);
TYPE ptr = ^INTEGER;
VAR i: INTEGER; x: REAL; p: ptr; c: CHAR;
PROCEDURE byref(VAR k: INTEGER; VAR r: REAL);
BEGIN
  k := 1; r := 2.5
END;
PROCEDURE topointer(VAR q: ptr);
BEGIN
  q := NIL
END;
FUNCTION fresh: ptr;
BEGIN
  fresh := NIL
END;
FUNCTION twice(k: INTEGER): INTEGER;
BEGIN
  twice := k + k
END;
PROCEDURE apply(FUNCTION f(k: INTEGER): INTEGER; k: INTEGER);
BEGIN
  i := f(k)
END;
PROCEDURE none;
BEGIN
END;
FUNCTION nothing: INTEGER;
BEGIN
  nothing := 0
END;
BEGIN
  byref(i, x);
  byref(3, x);              { warning: 131 at 34:9 }
  byref(i, 1.5);
  topointer(fresh);         { warning: 131 at 36:13 }
  apply(twice, 2);
  apply(ODD, 2);            { error: 1421 at 38:9 }
  apply(twice, 2, 3);       { error: 1422 at 39:3 }
  apply(3, 2);               { error: 1613 at 40:3 text s INTEGER, INTEGER }
  apply(none, 2);           { error: 1613 at 41:9 text   INTEGER }
  byref(x, i);              { error: 1613 at 42:3 text s REAL, INTEGER }
  i := twice(c);            { error: 1611 at 43:8 text   CHAR }
  i := twice(1, 2, 3, 4, 5); { error: 1611 at 44:8 text s INTEGER, INTEGER, INTEGER, INTEGER, ... }
  none(1);                  { error: 1613 at 45:3 text   INTEGER }
  i := nothing(1);          { error: 1611 at 46:8 text   INTEGER }
  byref                     { error: 1612 at 47:3 text BYREF }
END.
