PROGRAM numbers;
VAR i: INTEGER; r: REAL;
BEGIN
  r := 3.;                        { error: 8001 at 4:9 }
  r := 2e;                        { error: 8002 at 5:9 }
  r := 1.5E+;                     { error: 8002 at 6:12 }
  r := 7.
  ;                               { error: 8001 at 7:10 }
  r := 0E5 + 007.50 + 0.5 + 12E-3;
  i := 2147483647;
  i := 99999999999                { error: 5001 at 11:8 }
END.
