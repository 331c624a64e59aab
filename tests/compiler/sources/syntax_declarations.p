PROGRAM declarations;
{ Garbage among the declarations is skipped up to the next declaration. }
VAR x: INTEGER;
  123 456 + ;                     { error: 1298 at 4:3 text BEGIN }
CONST c = 1;                      { error: 1701 at 5:1 }
BEGIN
  x := c
END.
