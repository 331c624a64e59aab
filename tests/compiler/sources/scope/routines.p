PROGRAM routines;
{ FORWARD routines, routines named like other things, operators, and arguments that convert. }
TYPE small = 1..10;
  rec = RECORD a: INTEGER END;
VAR x: INTEGER; s: small; r: rec;
PROCEDURE x;                      { error: 1055 at 6:11 text variable } { error: 5204 at 6:12 text X }
BEGIN END;
FUNCTION later (a: INTEGER): REAL; FORWARD;
FUNCTION later (a: INTEGER): REAL;
BEGIN later := a END;
FUNCTION other (a: REAL): REAL; FORWARD;
FUNCTION other (a: REAL): INTEGER;  { error: 5208 at 12:34 text OTHER }
BEGIN other := 1 END;
PROCEDURE both (a: INTEGER);
BEGIN END;
FUNCTION both (a: REAL): REAL;    { error: 1055 at 16:10 text procedure } { error: 5205 at 16:30 text BOTH }
BEGIN END;
PROCEDURE takes_small (v: small);
BEGIN END;
PROCEDURE takes_rec (v: rec);
BEGIN END;
OPERATOR * (a, b: small) res: small;
BEGIN res := a END;
OPERATOR * (a, b: small) res: small;  { error: 5301 at 24:36 text * }
BEGIN res := b END;
OPERATOR + (a, b: small) res: small; FORWARD;  { error: 5303 at 26:10 text + }
BEGIN
  takes_small(x);
  takes_rec(3);                   { error: 1613 at 29:3 }
  s := s * s;
  r.a := x
END.
