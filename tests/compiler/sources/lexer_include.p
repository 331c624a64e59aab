PROGRAM including;
{ file: included.inc }
VAR i: INTEGER;
BEGIN
  i := 1;
$I included.inc                   { error: 8004 at 6:10 text 38 }
  i := 2 &                        { error: 8004 at 7:10 text 38 }
END.
