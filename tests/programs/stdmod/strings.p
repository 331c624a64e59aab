PROGRAM strings(OUTPUT);
{ The routines on STRINGs, and the conversions between numbers and their text. }
VAR word: STRING[10];
    line, rest: STRING;
    x: REAL;

BEGIN
  word := 'hello';
  line := '';
  WRITELN(LENGTH(word), ' ', MAXLENGTH(word), ' ', LENGTH(line), ' ', MAXLENGTH(line), ' ',
          LENGTH('abc'));
  { expect: 5 10 0 65535 3 }

  { POS counts from 1 and gives 0 for a part that is empty or nowhere. }
  WRITELN(POS('ll', word), ' ', POS('lo', word), ' ', POS('he', word), ' ', POS('hx', word), ' ',
          POS('', word), ' ', POS('hello!', word), ' ', POS('aab', 'aaab'), ' ', POS('ab', line));
  { expect: 3 4 1 0 0 0 2 0 }

  { SUBSTRING gives fewer characters where the string ends first. }
  WRITELN('[', SUBSTRING(word, 2, 3), '][', SUBSTRING(word, 4, 10), '][', SUBSTRING(word, 6, 2),
          '][', SUBSTRING(word, 1, 0), '][', SUBSTRING(word, 9, 1), ']');
  { expect: [ell][lo][][][] }
  line := SUBSTRING(word, 1, 4);
  word := SUBSTRING(word, 2, 4);
  WRITELN(line, ' ', word, ' ', LENGTH(word));
  { expect: hell ello 4 }

  { The number at the start of a text, and what follows it. }
  WRITELN(IVAL('  -17xyz'), ' ', IVAL('2147483647'), ' ', IVAL('-2147483647'), ' ', IVAL(' 0'));
  { expect: -17 2147483647 -2147483647 0 }
  x := RVAL('3.25abc', rest);
  WRITELN(x:1:2, ' [', rest, '] ', RVAL(' -2.5E-3') = -0.0025, ' ', RVAL('0.1') = 0.1);
  { expect: 3.25 [abc] TRUE TRUE }
  WRITELN(RVAL('0.1', -1) = PRED(0.1), ' ', RVAL('0.1', 1) = 0.1, ' ', RVAL('1.5', -1) = 1.5);
  { expect: TRUE TRUE TRUE }

  { IMAGE writes as WRITE does; its REAL form is 22 characters wide by default. }
  WRITELN('[', IMAGE(-42), '][', IMAGE(2147483647), '][', IMAGE(-2147483647 - 1), '][', IMAGE(0),
          ']');
  { expect: [-42][2147483647][-2147483648][0] }
  line := IMAGE(1.0);
  WRITELN('[', line, '] ', LENGTH(line));
  { expect: [ 1.00000000000000E+000] 22 }
  WRITELN('[', IMAGE(2.5, 8, 3), '][', IMAGE(-2.5, 9), '][', IMAGE(0.125, 1, 2), '][',
          IMAGE(1.0 / 3, 12), ']');
  { expect: [   2.500][-2.5E+000][0.12][ 3.3333E-001] }
END.
