PROGRAM long_name(OUTPUT);
USE iostd;
{ A STRING may name a file of 63 characters; one of 64 stops the program with that limit. }
VAR f: TEXT;
    name: STRING;

BEGIN
  name := 'nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn';
  WRITELN(RESETSYSTEM(f, name, 20));
  { expect: 0 }
  name := 'nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn';
  RESET(f, name);
  WRITELN('not reached')
END.
{ error: The file name in the string is too long; keep it to 63 characters. }
{ exit: 1 }
