MODULE faulty;
{ A module with errors in its interface, which is written all the same. }
GLOBAL CONST k = undefined_constant;               { error: 1402 at 3:18 }
GLOBAL TYPE t = undefined_type;                    { error: 1018 at 4:17 }
GLOBAL TYPE r = RECORD a: no_type; b: INTEGER END; { error: 1018 at 5:27 }
GLOBAL VAR v: no_type;                             { error: 1018 at 6:15 }
GLOBAL PROCEDURE p(x: no_type; VAR y: INTEGER);    { error: 1018 at 7:23 }
BEGIN END;
GLOBAL TYPE arr = ARRAY [1..k] OF INTEGER;
END.
