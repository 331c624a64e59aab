PROGRAM use_faulty;
{ module: faulty }
{ One error names the module whose interface errors left unusable; no check of the reader. }
USE faulty;                       { error: 4107 at 4:5 text faulty }
VAR i: INTEGER;
BEGIN
  i := 1
END.
