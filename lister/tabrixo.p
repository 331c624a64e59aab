PROGRAM tabrixo (INPUT, OUTPUT);
{ The listing generator. It merges the diagnostics that the compiler recorded in errmess with }
{ the message texts of errtext and the source program. Every marked source line is followed by }
{ its position line, in which a digit stands under each column that a diagnostic points to, and }
{ by one line per diagnostic: its class, its digit and its text. }
{ }
{ The same source is built twice. The settings come from listmode.inc: the full listing lists }
{ every line of the source behind two blanks and marks the added lines with "!"; the error }
{ report lists only the marked lines, each under its line number. }
USE iostd;

CONST
$I listmode.inc
  { fullmode     list every source line, not only the marked ones }
  { textsize     characters of the text buffer: message texts, then insertion texts }
  { skipbylines  pass over an unlisted source line with READLN rather than GET by GET }

  maxentries = 500;       { the diagnostics table holds the entries 0 .. maxentries }
  sentinel = -32767;      { line and column of entry 0, below every diagnostic }
  lastcolumn = 255;       { the last column that a diagnostic, or the position map, can hold }
  longesttext = 255;      { a stored text keeps its length in one character }
  largestnumber = 65535;  { the largest message number that can be stored }

TYPE
  diagnostic = RECORD
    code, line, column: INTEGER;
    text: INTEGER         { index of the length of the insertion text; 0 for none }
  END;

VAR
  { The message texts, each as [number DIV 256] [number MOD 256] [length] [characters]; the }
  { end marker of two CHR(255); then the insertion texts as [length] [characters]. }
  buffer: ARRAY [1..textsize] OF CHAR;
  textpos: INTEGER;       { the next free index of the buffer }
  textend: INTEGER;       { the index of the end marker, which a message 65535 looks like }

  { Entry 0 is the sentinel; 1 .. count are sorted by line, then column, in reading order }
  { among equals. }
  entries: ARRAY [0..maxentries] OF diagnostic;
  count: INTEGER;
  toomany: BOOLEAN;

  { Per listed line: element 0 stands for the room before the line, element i for its i-th }
  { character, a TAB where the source has one and a blank elsewhere, so that the digits keep }
  { their columns. The element at linelength, after the last character, is a blank. }
  posmap: ARRAY [0..lastcolumn] OF CHAR;
  linelength: INTEGER;

  curline: INTEGER;       { the number of the next source line }
  askedline: INTEGER;     { the line of the group of diagnostics being listed }
  first, last: INTEGER;   { the group: entries first .. last - 1 }
  k: INTEGER;

  errmess, errtext: TEXT;
  sourcename: STRING;
  haveerrmess: BOOLEAN;
  tab: CHAR;

{ Writes the line that says that insertion texts no longer fit into the buffer, with the }
{ position of the diagnostic whose text was lost. }
PROCEDURE meserror (line, column: INTEGER);
BEGIN
  WRITELN('!*** ERROR ', 'Internal heap overflow yields loss of information',
          ' AT LINE ', line : 1, ' COL ', column : 1)
END;

{ Stores the end marker at k, where every search of the message texts stops. }
PROCEDURE endtexts (k: INTEGER);
BEGIN
  textend := k;
  buffer[k] := CHR(255);
  buffer[k + 1] := CHR(255);
  textpos := k + 2
END;

{ Reads the message texts of errtext into the buffer from textpos on and puts the end marker }
{ after them. A line that is empty, made of blanks, or begins with "{", "/", "!" or ";" is a }
{ comment; every other line is a number, blanks and the text up to the line end. A number that }
{ cannot be stored is passed over with its line, and a text keeps its first 255 characters. }
{ When the texts do not fit, the index check of the buffer stops the program. }
PROCEDURE readerrtext;
VAR k, n, lengthpos, length: INTEGER;
    comment: BOOLEAN;
BEGIN
  k := textpos;
  WHILE NOT EOF(errtext) DO BEGIN
    comment := EOLN(errtext);
    IF NOT comment THEN
      comment := (errtext^ = '{') OR (errtext^ = '/') OR (errtext^ = '!') OR (errtext^ = ';');
    IF NOT comment THEN BEGIN
      WHILE (errtext^ = ' ') AND NOT EOLN(errtext) DO GET(errtext);
      comment := EOLN(errtext)
    END;
    IF comment THEN
      READLN(errtext)
    ELSE BEGIN
      READ(errtext, n);
      IF (n < 0) OR (n > largestnumber) THEN
        READLN(errtext)
      ELSE BEGIN
        buffer[k] := CHR(n DIV 256);
        buffer[k + 1] := CHR(n MOD 256);
        lengthpos := k + 2;
        k := k + 3;
        WHILE (errtext^ = ' ') AND NOT EOLN(errtext) DO GET(errtext);
        length := 0;
        WHILE NOT EOLN(errtext) DO BEGIN
          IF length < longesttext THEN BEGIN
            buffer[k] := errtext^;
            k := k + 1;
            length := length + 1
          END;
          GET(errtext)
        END;
        buffer[lengthpos] := CHR(length);
        IF NOT EOF(errtext) THEN GET(errtext)
      END
    END
  END;
  endtexts(k)
END;

{ Adds one diagnostic to the table, after every entry of an earlier line, or of the same line }
{ and a column not beyond its own, so that the table stays sorted and equal positions keep the }
{ order in which they were read. }
PROCEDURE insert (code, line, column, text: INTEGER);
VAR c, j: INTEGER;
BEGIN
  count := count + 1;
  c := count - 1;
  WHILE entries[c].line > line DO c := c - 1;
  WHILE (entries[c].line = line) AND (entries[c].column > column) DO c := c - 1;
  FOR j := count - 1 DOWNTO c + 1 DO entries[j + 1] := entries[j];
  entries[c + 1].code := code;
  entries[c + 1].line := line;
  entries[c + 1].column := column;
  entries[c + 1].text := text
END;

{ Passes over the blanks and line ends that follow in errmess, so that empty lines at its end }
{ are not taken for a diagnostic. }
PROCEDURE skipspace;
BEGIN
  WHILE NOT EOF(errmess) AND (errmess^ = ' ') DO GET(errmess)
END;

{ Reads the diagnostics of errmess, from where it stands, into the table: per diagnostic the }
{ code, the line and the column, and on the same line, after one blank, its insertion text. }
{ Reading stops after 500 entries. An insertion text keeps its first 255 characters; once the }
{ texts no longer fit into the buffer, one line says so and later diagnostics have none. A line }
{ below 0 and a column outside 0 .. 255 are taken as the nearest that can be listed. }
PROCEDURE readerrmess;
VAR code, line, column, text, k, length: INTEGER;
    overflow: BOOLEAN;
BEGIN
  entries[0].code := 0;
  entries[0].line := sentinel;
  entries[0].column := sentinel;
  entries[0].text := 0;
  line := 0;
  column := 0;
  overflow := FALSE;
  skipspace;
  WHILE (count <= maxentries - 1) AND NOT EOF(errmess) DO BEGIN
    READ(errmess, code, line, column);
    IF line < 0 THEN line := 0;
    IF column < 0 THEN column := 0;
    IF column > lastcolumn THEN column := lastcolumn;
    IF EOLN(errmess) OR overflow THEN
      text := 0
    ELSE BEGIN
      IF errmess^ = ' ' THEN GET(errmess);
      text := textpos;
      k := textpos + 1;
      length := 0;
      WHILE NOT EOLN(errmess) AND (k <= textsize - 1) AND (length < longesttext) DO BEGIN
        buffer[k] := errmess^;
        GET(errmess);
        k := k + 1;
        length := length + 1
      END;
      IF EOLN(errmess) OR (length = longesttext) THEN BEGIN
        buffer[text] := CHR(length);
        textpos := k
      END
      ELSE BEGIN
        textpos := textsize - 1;
        overflow := TRUE;
        text := 0;
        meserror(line, column)
      END
    END;
    READLN(errmess);
    insert(code, line, column, text);
    skipspace
  END
END;

{ Lists the current line of f: behind two blanks in the full listing, behind its number, ":" }
{ and a TAB in the error report. Builds the position map of the line on the way and passes }
{ over the line end. }
PROCEDURE listline (VAR f: TEXT);
VAR i: INTEGER;
    c: CHAR;
BEGIN
  IF fullmode THEN BEGIN
    posmap[0] := ' ';
    WRITE('  ')
  END
  ELSE BEGIN
    posmap[0] := tab;
    WRITE(curline : 5, ':', tab)
  END;
  i := 1;
  WHILE NOT EOF(f) AND NOT EOLN(f) DO BEGIN
    c := f^;
    WRITE(c);
    IF i <= lastcolumn THEN
      IF c = tab THEN posmap[i] := tab ELSE posmap[i] := ' ';
    GET(f);
    i := i + 1
  END;
  IF NOT EOF(f) THEN GET(f);
  IF i > lastcolumn THEN linelength := lastcolumn ELSE linelength := i;
  posmap[linelength] := ' ';
  WRITELN;
  curline := curline + 1
END;

{ Brings the source to the asked line: the full listing lists the lines before it, the error }
{ report passes over them. A source that is already beyond it gets a line that says so. }
PROCEDURE scansource;
BEGIN
  IF curline > askedline THEN
    WRITELN('!*** ACTUAL: ', curline : 1, ' ASKED: ', askedline : 1);
  WHILE (curline < askedline) AND NOT EOF(INPUT) DO
    IF fullmode THEN
      listline(INPUT)
    ELSE BEGIN
      IF skipbylines THEN
        READLN(INPUT)
      ELSE BEGIN
        WHILE NOT EOF(INPUT) AND NOT EOLN(INPUT) DO GET(INPUT);
        IF NOT EOF(INPUT) THEN GET(INPUT)
      END;
      curline := curline + 1
    END
END;

{ Writes the line that says that a digit was put where the source has a TAB, so that the }
{ digits after it may stand in other columns than the characters they mean. }
PROCEDURE error;
BEGIN
  WRITELN('!*** ERROR ', ': destroying TAB. Position digits may be useless.')
END;

{ Writes the position line of the group of entries that begins at k, and leaves k after the }
{ group. Each new column gets the next digit, 1 to 9 and then 0 again; a column met again keeps }
{ its digit. Each entry's column becomes its digit. A column beyond the end of the line widens }
{ the position line with blanks, so that its digit is still shown. }
PROCEDURE writepos (VAR k: INTEGER);
VAR previous, digit, column, i: INTEGER;
BEGIN
  previous := -1;
  digit := 0;
  REPEAT
    column := entries[k].column;
    IF column > previous THEN BEGIN
      digit := digit + 1;
      IF digit > 9 THEN digit := 0
    END;
    WHILE linelength < column DO BEGIN
      linelength := linelength + 1;
      posmap[linelength] := ' '
    END;
    IF posmap[column] = tab THEN error;
    posmap[column] := CHR(ORD('0') + digit);
    previous := column;
    entries[k].column := digit;
    k := k + 1
  UNTIL (k > count) OR (entries[k].line <> askedline);
  IF fullmode THEN WRITE('!') ELSE WRITE(' ' : 6);
  FOR i := 0 TO linelength DO WRITE(posmap[i]);
  WRITELN
END;

{ The message number stored at k and k + 1. }
FUNCTION num (k: INTEGER): INTEGER;
BEGIN
  num := 256 * ORD(buffer[k]) + ORD(buffer[k + 1])
END;

{ The index of the length of the message text of number n, or -1 when errtext has none. The }
{ search ends at the end marker's place, not at its value, so that 65535 is a number as others. }
FUNCTION findtxt (n: INTEGER): INTEGER;
VAR k: INTEGER;
BEGIN
  k := 1;
  WHILE (k < textend) AND (num(k) <> n) DO k := k + ORD(buffer[k + 2]) + 3;
  IF k < textend THEN findtxt := k + 2 ELSE findtxt := -1
END;

{ Writes the message text whose length stands at t. With an insertion text (its length at ins, }
{ 0 for none) the last "@" of the message is replaced by it, and a message without "@" gets it }
{ at its end. Without one the message is written whole, "@" and all. }
PROCEDURE putstring (t, ins: INTEGER);
VAR length, split, i: INTEGER;
BEGIN
  length := ORD(buffer[t]);
  split := t + length + 1;
  IF ins <> 0 THEN BEGIN
    i := t + length;
    WHILE (i > t) AND (buffer[i] <> '@') DO i := i - 1;
    IF i > t THEN split := i
  END;
  FOR i := t + 1 TO split - 1 DO WRITE(buffer[i]);
  IF ins <> 0 THEN BEGIN
    FOR i := ins + 1 TO ins + ORD(buffer[ins]) DO WRITE(buffer[i]);
    FOR i := split + 1 TO t + length DO WRITE(buffer[i])
  END
END;

{ Writes one line for each entry of the group first .. last - 1: its class, its digit, and its }
{ message text, or its number when errtext has no text for it. }
PROCEDURE writemes;
VAR e, code, t: INTEGER;
BEGIN
  FOR e := first TO last - 1 DO BEGIN
    IF fullmode THEN WRITE('! ');
    code := entries[e].code;
    IF code >= 30000 THEN WRITE('Fatal at')
    ELSE IF code >= 9000 THEN WRITE('Check at')
    ELSE IF code >= 1000 THEN WRITE('Error at')
    ELSE IF code >= 100 THEN WRITE('Warng at')
    ELSE IF code >= 10 THEN WRITE(' Info at');
    WRITE(entries[e].column : 2, ': ');
    t := findtxt(code);
    IF t < 0 THEN WRITE(code : 1) ELSE putstring(t, entries[e].text);
    WRITELN
  END
END;

{ Whether a line of errmess reads as a diagnostic: three integers, each after one blank or more }
{ (the first after none or more), and then the end of the line or a blank. Anything else on the }
{ first line is the name of the source. }
FUNCTION isdiagnostic (s: STRING): BOOLEAN;
VAR i, n, field: INTEGER;
    fits: BOOLEAN;

  { The character at position p of s, and CHR(0) past its end. }
  FUNCTION at (p: INTEGER): CHAR;
  BEGIN
    IF p <= n THEN at := s[p] ELSE at := CHR(0)
  END;

  { Whether the character at position p is a decimal digit. }
  FUNCTION digitat (p: INTEGER): BOOLEAN;
  BEGIN
    digitat := (at(p) >= '0') AND (at(p) <= '9')
  END;

BEGIN
  n := LENGTH(s);
  i := 1;
  fits := TRUE;
  field := 0;
  WHILE fits AND (field < 3) DO BEGIN
    IF (field > 0) AND (at(i) <> ' ') THEN fits := FALSE;
    WHILE at(i) = ' ' DO i := i + 1;
    IF (at(i) = '+') OR (at(i) = '-') THEN i := i + 1;
    IF NOT digitat(i) THEN fits := FALSE;
    WHILE digitat(i) DO i := i + 1;
    field := field + 1
  END;
  isdiagnostic := fits AND ((i > n) OR (at(i) = ' '))
END;

{ Whether s holds nothing but blanks. }
FUNCTION isblank (s: STRING): BOOLEAN;
VAR i: INTEGER;
    blank: BOOLEAN;
BEGIN
  blank := TRUE;
  FOR i := 1 TO LENGTH(s) DO
    IF s[i] <> ' ' THEN blank := FALSE;
  isblank := blank
END;

{ Lists the source with the diagnostics of errmess. The first line of errmess names the source, }
{ unless it is blank or reads as a diagnostic: then the source is INPUT as the command line }
{ bound it. }
BEGIN
  tab := CHR(9);
  sourcename := '';
  haveerrmess := FILEEXISTS('errmess');
  IF haveerrmess THEN BEGIN
    RESET(errmess, 'errmess');
    IF EOF(errmess) THEN
      RESET(INPUT)
    ELSE BEGIN
      READ(errmess, sourcename);
      IF isblank(sourcename) OR isdiagnostic(sourcename) THEN BEGIN
        RESET(errmess, 'errmess');
        RESET(INPUT)
      END
      ELSE BEGIN
        READLN(errmess);
        RESET(INPUT, sourcename)
      END
    END
  END
  ELSE IF fullmode THEN
    RESET(INPUT);

  IF haveerrmess OR fullmode THEN BEGIN
    count := 0;
    textpos := 1;
    toomany := FALSE;
    IF FILEEXISTS('errtext') THEN BEGIN
      RESET(errtext, 'errtext');
      readerrtext
    END
    ELSE IF RESETSYSTEM(errtext, 'errtext', 20) = 0 THEN BEGIN
      WRITELN('File ', 'errtext', ' not found.');
      endtexts(textpos)
    END
    ELSE
      readerrtext;
    IF haveerrmess THEN readerrmess;
    IF count = maxentries THEN BEGIN
      toomany := TRUE;
      count := maxentries - 1
    END;

    curline := 1;
    k := 1;
    WHILE k <= count DO BEGIN
      askedline := entries[k].line;
      scansource;
      IF EOF(INPUT) THEN BEGIN
        IF fullmode THEN WRITE('! ');
        WRITELN('Unexpected eof    --- no sourceline ---');
        linelength := 1;
        IF fullmode THEN posmap[0] := ' ' ELSE posmap[0] := tab;
        posmap[1] := ' '
      END
      ELSE
        listline(INPUT);
      first := k;
      writepos(k);
      last := k;
      writemes
    END;
    IF toomany THEN WRITELN('!*** TOO MANY ERRORS');
    IF fullmode THEN
      WHILE NOT EOF(INPUT) DO listline(INPUT)
  END
  ELSE
    WRITELN('File  errmess  not found!')
END.
