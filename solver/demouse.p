MODULE demouse;
{ Support of the demonstration program: reading a menu choice from a person at a terminal, a }
{ reproducible stream of pseudo-random numbers, and the scaling table that makes Hilbert }
{ matrices exactly storable. }
{ }
{ A menu option is one character. The option that a program holds is the sentinel "@" while }
{ a new one has to be asked for; ENTEROPTION asks only then. }

{ A set of characters to choose from, and the table of Hilbert scaling factors. }
GLOBAL TYPE CHARSET = GLOBAL SET OF CHAR;
GLOBAL TYPE HCONSTTABLE = GLOBAL ARRAY [1 .. 21] OF REAL;

{ ---- Reading characters and options -------------------------------------------------------- }

{ Leaves f with its next character that belongs to s in f^, not yet read. Blanks before it are }
{ passed over within the line. Any other character is refused: when complain is set, out gets }
{ a line "?" and the rest of the input line is thrown away, so that a person types the line }
{ again; otherwise the character alone is passed over, and so are line ends. }
{ }
{ At the end of f, atEnd becomes TRUE and out is told. For a data file (datafile set) that is a }
{ warning and GETINPUT returns, f still at its end. Otherwise no more input can come: the }
{ message is followed by reading past the end, which stops the program with the run-time }
{ library's file error. }
GLOBAL PROCEDURE GETINPUT (VAR f, out: TEXT; s: CHARSET; complain, datafile: BOOLEAN;
                           VAR atEnd: BOOLEAN);
VAR accepted: BOOLEAN;
BEGIN
  accepted := FALSE;
  WHILE NOT accepted AND NOT EOF(f) DO BEGIN
    WHILE (f^ = ' ') AND NOT EOLN(f) DO GET(f);
    { the blanks may run up to the end of a last line that has no line end }
    IF NOT EOF(f) THEN
      IF f^ IN s THEN accepted := TRUE
      ELSE IF complain THEN BEGIN
        WRITELN(out, '?');
        READLN(f)
      END
      ELSE GET(f)
  END;
  IF NOT accepted THEN BEGIN
    atEnd := TRUE;
    WRITELN(out);
    IF datafile THEN BEGIN
      WRITELN(out, 'WARNING : Not enough data on datainput. Enter data from ', 'screen.');
      WRITELN(out)
    END
    ELSE BEGIN
      WRITELN(out, ' ERROR : End of File encountered. ');
      WRITELN(out);
      GET(f)
    END
  END
END;

{ c in upper case when it is one of the letters a .. z; any other character as it is. }
GLOBAL FUNCTION UPCASE (c: CHAR): CHAR;
BEGIN
  IF c IN ['a' .. 'z'] THEN UPCASE := CHR(ORD(c) - (ORD('a') - ORD('A')))
  ELSE UPCASE := c
END;

{ The character that an option holds while a new one has to be asked for. }
CONST NEWOPTION = '@';

{ When option is NEWOPTION: asks on out for an option, reads it from the next line of f as the }
{ first character of s there, a small letter standing for its capital, and returns it in upper }
{ case with typed TRUE. Lines that begin with anything else are answered with "?" and read again; }
{ the end of f stops the program (see GETINPUT). Any other option is left as it is, with typed }
{ FALSE. }
GLOBAL PROCEDURE ENTEROPTION (VAR f, out: TEXT; VAR option: CHAR; s: CHARSET;
                              VAR typed: BOOLEAN);
VAR letters: CHARSET;
    c: CHAR;
    atEnd: BOOLEAN;
BEGIN
  IF option = NEWOPTION THEN BEGIN
    letters := s;
    FOR c := 'a' TO 'z' DO
      IF UPCASE(c) IN s THEN letters := letters + [c];
    WRITELN(out, 'Please enter option.  (Enter ? for options menu)');
    { a last line without a line end leaves f at its end already }
    IF NOT EOF(f) THEN READLN(f);
    atEnd := FALSE;
    GETINPUT(f, out, letters, TRUE, FALSE, atEnd);
    READ(f, option);
    option := UPCASE(option);
    typed := TRUE
  END
  ELSE typed := FALSE
END;

{ ---- Pseudo-random numbers ----------------------------------------------------------------- }

{ The fraction of 259.347 x + 0.256871763, cut after its sixth decimal: a whole number of }
{ thousandths and then of the millionths that remain. }
FUNCTION NEXTDRAW (x: REAL): REAL;
VAR t, u: REAL;
    thousandths: INTEGER;
BEGIN
  t := 259.34700000 * x + 0.256871763000;
  t := t - TRUNC(t);
  u := 1E3 * t;
  thousandths := TRUNC(u);
  NEXTDRAW := 1E-3 * thousandths + 1E-6 * TRUNC(1E3 * (u - thousandths))
END;

{ A number of [0, 1) with twelve decimals, for a seed of [0, 1): the first six decimals are one }
{ step of the map NEXTDRAW from the seed, the last six a second step, which also becomes the new }
{ seed. The same seed gives the same stream on every machine: all is rounded to nearest. }
GLOBAL FUNCTION RANDOM (VAR seed: REAL): REAL;
VAR t: REAL;
BEGIN
  t := NEXTDRAW(seed);
  seed := NEXTDRAW(t);
  RANDOM := t + 1E-6 * seed
END;

{ ---- Hilbert scaling ----------------------------------------------------------------------- }

{ hconst[k] := lcm(1, 2, ..., 2k - 1), the least number that every denominator i + j - 1 of a }
{ Hilbert matrix of order k divides. Multiplied by it, the matrix has integer elements, which }
{ up to the order 21 a REAL holds exactly. }
GLOBAL PROCEDURE BESETZE_HCONST (VAR hconst: HCONSTTABLE);
BEGIN
  hconst[1] := 1.0;
  hconst[2] := 6.0;
  hconst[3] := 60.0;
  hconst[4] := 420.0;
  hconst[5] := 2520.0;
  hconst[6] := 27720.0;
  hconst[7] := 360360.0;
  hconst[8] := 360360.0;
  hconst[9] := 12252240.0;
  hconst[10] := 232792560.0;
  hconst[11] := 232792560.0;
  hconst[12] := 5354228880.0;
  hconst[13] := 267711444E2;
  hconst[14] := 803134332E2;
  hconst[15] := 23290895628E2;
  hconst[16] := 722017764468E2;
  hconst[17] := 1444035528936E2;
  hconst[18] := 1444035528936E2;
  hconst[19] := 53429314570632E2;
  hconst[20] := 53429314570632E2;
  hconst[21] := 2190601897395912E2
END;

{ Nothing to set up. }
BEGIN
END.
