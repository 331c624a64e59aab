PROGRAM getinput(OUTPUT);
{ GETINPUT finds the next character of a set in a data file and leaves it there to be read. }
{ Without complaints it passes over other characters and line ends one by one; with them it }
{ answers "?" and drops the rest of the line. The end of a data file is a warning, not a stop. }
USE demouse;
VAR data: TEXT;
    digits: CHARSET;
    atEnd: BOOLEAN;
    n: INTEGER;
    c: CHAR;

PROCEDURE next(complain: BOOLEAN);
BEGIN
  GETINPUT(data, OUTPUT, digits, complain, TRUE, atEnd);
  IF NOT atEnd THEN BEGIN
    READ(data, n);
    WRITELN(n : 1)
  END
END;

BEGIN
  REWRITE(data, 'numbers.txt');
  WRITELN(data, 'm = 3, n: 12');
  WRITELN(data, '   ');
  WRITELN(data, 'x-7 a 5');
  WRITELN(data, '  6');
  WRITE(data, '  + ');
  RESET(data, 'numbers.txt');
  digits := ['-', '0' .. '9'];
  atEnd := FALSE;

  { the character found is not consumed }
  GETINPUT(data, OUTPUT, digits, FALSE, TRUE, atEnd);
  READ(data, c);
  WRITELN(c, ' ', atEnd);
  { expect: 3 FALSE }

  { passing over a comma, a word, a blank line and a letter }
  next(FALSE);
  next(FALSE);
  { expect: 12 }
  { expect: -7 }

  { with complaints, the rest of the line goes with the refused character }
  next(TRUE);
  { expect: ? }
  { expect: 6 }

  { the last line holds nothing of the set and has no line end }
  next(FALSE);
  WRITELN(atEnd, ' ', EOF(data));
  { expect: }
  { expect: WARNING : Not enough data on datainput. Enter data from screen. }
  { expect: }
  { expect: TRUE TRUE }

  { at the end already, it says so again }
  atEnd := FALSE;
  next(TRUE);
  WRITELN(atEnd);
  { expect: }
  { expect: WARNING : Not enough data on datainput. Enter data from screen. }
  { expect: }
  { expect: TRUE }
END.
