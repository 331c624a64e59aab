PROGRAM labels;
LABEL 10, 20, 30;                 { error: 5212 at 2:15 }
VAR x: INTEGER;
BEGIN
  10: x := 1;
  20: x := 2;
  10: x := 3;                     { error: 1108 at 7:3 }
  GOTO 30;
  GOTO 40                         { error: 1109 at 9:8 }
END.
