PROGRAM linkage(OUTPUT);
{ Two modules with the same private names and temporaries link into one program, and each keeps
  its own. }
{ module: Left }
{ module: Right }
USE Left, Right;
TYPE digits = SET OF 0..9;
VAR s: digits;
BEGIN
  s := [5];
  WRITELN(leftseen, ' ', rightseen, ' ', leftcount, ' ', rightcount, ' ', 5 IN s);
  { expect: 7 70 6 4 TRUE }
END.
