PROGRAM typed_files(OUTPUT, numbers);
{ A FILE OF INTEGER as a program parameter and as a local, released through the text file at the
  head of every file variable; and files named by character arrays: a variable filled with blanks
  after the name, a VAR parameter and a field. }
TYPE name = ARRAY [1..10] OF CHAR;
VAR numbers: FILE OF INTEGER;
    k: INTEGER;
    n: name;
    r: RECORD short: ARRAY [0..5] OF CHAR END;

PROCEDURE copy(VAR from: name);
VAR scratch: FILE OF INTEGER;
    t: TEXT;
BEGIN
  RESET(numbers);
  REWRITE(scratch, from);
  WHILE NOT EOF(numbers) DO BEGIN scratch^ := numbers^ * 2; PUT(scratch); GET(numbers) END;
  RESET(scratch, from);
  WHILE NOT EOF(scratch) DO BEGIN WRITE(scratch^ : 3); GET(scratch) END;
  WRITELN;
  r.short := 'tf.txt';
  REWRITE(t, r.short); WRITELN(t, 'by a field'); RESET(t, 'tf.txt');
  WHILE NOT EOLN(t) DO BEGIN WRITE(t^); GET(t) END;
  WRITELN
END;

BEGIN
  REWRITE(numbers);
  FOR k := 1 TO 4 DO BEGIN numbers^ := k * k; PUT(numbers) END;
  n := 'tf.dat    ';
  copy(n)
  { input: tf.num }
  { expect: (PASCAL file variable NUMBERS)  }
  { expect: Enter program parameter :   2  8 18 32 }
  { expect: by a field }
END.
