PROGRAM files(INPUT, OUTPUT);
{ INPUT and OUTPUT as parameters are bound once; a local file variable is bound on entry to its
  routine and given back on exit, every time. Reading takes what the input holds. }
VAR n, i, x, total: INTEGER;
    word: STRING;

PROCEDURE roundtrip(k: INTEGER);
VAR scratch: TEXT;
    back: INTEGER;
BEGIN
  REWRITE(scratch, 'scratch.txt');
  WRITELN(scratch, k * 2);
  RESET(scratch, 'scratch.txt');
  READ(scratch, back);
  WRITE(' ', back)
END;

BEGIN
  READ(n);
  total := 0;
  FOR i := 1 TO n DO BEGIN READ(x); total := total + x END;
  READLN;
  READLN(word);
  WRITELN(total, ' ', word);
  { input: 3 }
  { input: 10 20 30 }
  { input: hello world }
  { expect: 60 hello world }
  FOR i := 1 TO 3 DO roundtrip(i);
  WRITELN;
  { expect:  2 4 6 }
END.
