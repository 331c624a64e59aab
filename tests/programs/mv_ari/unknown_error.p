PROGRAM unknown_error(OUTPUT);
{ A code that is no dimension error has no message of its own, and it goes to the error stream. }
USE mv_ari;
BEGIN
  M_MATH_ERROR(93);
  WRITELN('not reached')
END.
{ error: Unknown error }
{ error: 'M_MATH_ERROR' defined in 'mv_ari.p' is called in 'unknown_error.p' at line 5. }
{ exit: 255 }
