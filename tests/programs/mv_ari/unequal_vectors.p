PROGRAM unequal_vectors(OUTPUT);
{ Vectors of different lengths are not unequal: they have no relation at all, and the program }
{ ends with the message on OUTPUT and the trace-back on the error stream. }
USE mv_ari;
VAR a: RVECTOR[1..3]; c: RVECTOR[1..4];
BEGIN
  a := 0.0; c := 1.0;
  IF a <> c THEN WRITELN('unequal') ELSE WRITELN('equal')
END.
{ expect: vectors of unequal dimension }
{ error: 'NEVRVR' defined in 'mv_ari.p' is called in 'unequal_vectors.p' at line 8. }
{ exit: 255 }
