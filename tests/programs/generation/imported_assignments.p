PROGRAM imported_assignments(OUTPUT);
{ Assignment operators on a SET and a static ARRAY, imported from a module, are called with the
  target and the value only, as those declared in the unit are. }
{ module: assigners }
USE assigners;
VAR letters: charset; numbers: triple;
BEGIN
  letters := 'q';
  WRITELN('q' IN letters, ' ', 'r' IN letters, ' ', 's' IN letters);
  { expect: TRUE TRUE FALSE }
  numbers := 5;
  WRITELN(numbers[1]:3, numbers[2]:3, numbers[3]:3)
  { expect:   5 10 15 }
END.
