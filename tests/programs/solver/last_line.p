PROGRAM last_line(OUTPUT);
{ Options read from a file whose last line has no line end: the option on that line is taken, }
{ and asking for one more meets the end of the file with the message before the stop. }
USE demouse;
VAR answers: TEXT;
    option: CHAR;
    typed: BOOLEAN;
BEGIN
  { ENTEROPTION reads from the line after the one the file stands on, so the first is empty }
  REWRITE(answers, 'answers.txt');
  WRITELN(answers);
  WRITE(answers, ' b');
  RESET(answers, 'answers.txt');
  option := '@';
  ENTEROPTION(answers, OUTPUT, option, ['B', 'Q'], typed);
  WRITELN(option, ' ', typed, ' ', EOF(answers));
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: B TRUE TRUE }
  option := '@';
  ENTEROPTION(answers, OUTPUT, option, ['B', 'Q'], typed);
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: }
  { expect:  ERROR : End of File encountered.  }
  { expect: }
  { exit: 1 }
  { error: An attempt was made to read past the end of the file. }
  WRITELN('not reached')
END.
