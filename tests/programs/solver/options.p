PROGRAM options(INPUT, OUTPUT);
{ A menu option is asked for only while the option holds the sentinel "@". It is the first }
{ character of a fresh line that belongs to the set, after blanks; a small letter stands for its }
{ capital. A line that begins with anything else, an empty one among them, is answered with "?" }
{ and thrown away whole. At the end of the input no option can come, and the program stops. }
USE demouse;
VAR option: CHAR;
    typed: BOOLEAN;
    menu: CHARSET;

PROCEDURE ask;
BEGIN
  option := '@';
  ENTEROPTION(INPUT, OUTPUT, option, menu, typed);
  WRITELN('[', option, '] ', typed)
END;

BEGIN
  menu := ['D', 'N', 'E', 'B', 'I', 'R', 'H', 'Z', '?', 'Q'];

  { UPCASE changes the small letters and nothing else, not even their neighbours in the code }
  WRITELN(UPCASE('a'), UPCASE('m'), UPCASE('z'), UPCASE('A'), UPCASE('Z'), UPCASE('@'),
          UPCASE('5'), ORD(UPCASE(CHR(96))) : 4, ORD(UPCASE(CHR(123))) : 4);
  { expect: AMZAZ@5  96 123 }

  ask;
  { input:    h }
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: [H] TRUE }

  { x is refused although an option follows it on its line; so is the empty line }
  ask;
  { input: x e }
  { input: }
  { input:  e and the rest of the line }
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: ? }
  { expect: ? }
  { expect: [E] TRUE }

  { a letter outside the menu, even a capital, is refused; ? is an option }
  ask;
  { input: A }
  { input: ?x }
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: ? }
  { expect: [?] TRUE }

  { an option that is no sentinel is kept, and nothing is read }
  option := 'R';
  ENTEROPTION(INPUT, OUTPUT, option, menu, typed);
  WRITELN('[', option, '] ', typed);
  { expect: [R] FALSE }
  ask;
  { input: q }
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: [Q] TRUE }

  { the input ends while an option is awaited, after one more refused line }
  ask;
  { input: 7 }
  { expect: Please enter option.  (Enter ? for options menu) }
  { expect: ? }
  { expect: }
  { expect:  ERROR : End of File encountered.  }
  { expect: }
  WRITELN('not reached')
  { exit: 1 }
  { error: An attempt was made to read past the end of the file. }
END.
