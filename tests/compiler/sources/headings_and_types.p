PROGRAM headings;
{ Type denoters and headings that the declaration parser refuses. }
TYPE
  t = ^t;                         { error: 1056 at 4:8 }
  l = RECORD next: ^l END;
  p = ^q;                         { error: 1001 at 6:8 }
  a = ARRAY [INTEGER] OF CHAR;    { error: 1011 at 7:14 }
  b = ARRAY [1..3] OF DYNAMIC ARRAY [*] OF INTEGER; { error: 1054 at 8:23 }
  v = DYNAMIC ARRAY [*] OF INTEGER;
PROCEDURE WRITELN (VAR f: TEXT; x, y: INTEGER); { error: 1031 at 10:11 }
BEGIN END;
PROCEDURE c_routine; EXTERNAL 'c_name';
PROCEDURE quoted; EXTERNAL 'it''s'; { error: 1043 at 13:28 }
BEGIN
END.
