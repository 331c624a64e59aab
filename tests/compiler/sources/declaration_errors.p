PROGRAM declaration_errors (f);
{ Each declaration is refused for one fault, and the one after it is read as usual. }
PRIORITY plus = /; times = *;             { error: 1008 at 3:17 }
GLOBAL VAR x: INTEGER;                    { error: 1044 at 4:1 }
LABEL 1.5;                                { error: 1045 at 5:7 }
CONST k = 3;
TYPE
  nested = FILE OF FILE OF INTEGER;       { error: 1004 at 8:20 }
  length = STRING[1.5];                   { error: 1010 at 9:22 }
  shown = GLOBAL INTEGER;                 { error: 1023 at 10:11 }
  mixed = 1..2.5;                         { error: 1019 at 11:17 }
  variable = x;                           { error: 1018 at 12:14 }
  itself = itself;                        { error: 1053 at 13:12 text type }
  twice = RECORD a, a: INTEGER END;       { error: 1051 at 14:21 }
  labels = RECORD CASE b: BOOLEAN OF TRUE: (c: INTEGER); 3: (d: CHAR) END; { error: 1013 at 15:58 }
  tagless = RECORD CASE zz OF 1: (e: CHAR) END; { error: 1015 at 0:0 text ZZ }
  unended = RECORD g: INTEGER h: CHAR END; { error: 1014 at 17:31 }
  pointer = ^target;
  target = INTEGER;                       { error: 1052 at 19:12 }
  field = RECORD v: RVECTOR END;          { error: 1005 at 20:21 }
  variants = RECORD CASE b: BOOLEAN OF TRUE: (r: REAL; s: STRING[4]); FALSE: (d: DOTPRECISION) END; { error: 1003 at 21:59 } { error: 1003 at 21:82 }
  deeper = RECORD CASE INTEGER OF 1: (inner: RECORD t: STRING END); 2: (list: ARRAY [1..2] OF STRING; { error: 1003 at 22:46 } { error: 1003 at 22:79 }
    CASE BOOLEAN OF TRUE: (w: RVECTOR; fixed: RECORD u: REAL END)) END; { error: 1005 at 23:31 }
  kept = RECORD s: STRING; d: DOTPRECISION; CASE BOOLEAN OF TRUE: (c: CHAR) END;
VAR f: INTEGER;                           { error: 1026 at 25:8 }
  n: INTEGER;
  extra: RVECTOR[1..n, 1..n];             { error: 1024 at 27:24 }
  short: RMATRIX[1..n];                   { error: 1025 at 28:22 }
  bound: DYNAMIC ARRAY [1.5..n] OF REAL;  { error: 1006 at 29:25 }
OPERATOR times (a, b: INTEGER) r: INTEGER;
BEGIN r := a * b END;
BEGIN
  n := 2 times 3
END.
