PROGRAM modules(OUTPUT);
{ Units meet: every used module is initialised first, a module's exported variables and
  routines are reached from the program, and a nested routine handed to a module's routine
  still sees its own surroundings. }
{ module: Counters }
{ module: walker }
USE Counters, walker;

PROCEDURE sum_of_squares(n: INTEGER);
  VAR acc: INTEGER;
  PROCEDURE square(k: INTEGER);
  BEGIN acc := acc + k * k END;
BEGIN
  acc := 0;
  each(n, square);
  WRITE(acc)
END;

BEGIN
  WRITELN(total, ' ', caption);
  { expect: 100 counted }
  add(5); add(6);
  WRITELN(total, ' ', described(1), ' ', described(-1));
  { expect: 111 counted none }
  sum_of_squares(3); WRITE(' '); sum_of_squares(4);
  WRITELN(' ', visits);
  { expect: 14 30 7 }
END.
