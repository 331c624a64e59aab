PROGRAM elementary_traps(OUTPUT);
{ An argument outside a function's domain is an invalid operation and ends the program like any
  other. }
VAR x: REAL;
BEGIN
  x := -1.0;
  WRITELN(SQRT(0.25):1:1);
  WRITELN(SQRT(x))
END.
{ expect: 0.5 }
{ error: 'r_sqrt' }
{ error: Invalid operation. }
{ error: The argument lies outside the domain of the function. }
{ exit: 1 }
