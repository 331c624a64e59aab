PROGRAM statements(OUTPUT);
{ Each kind of statement, at the edges where C would do otherwise: an ELSE that belongs to the
  outer IF, CASE ranges, FOR loops that end at the largest INTEGER or never start, and jumps. }
LABEL 10, 20;
TYPE day = (mon, tue, wed, thu, fri, sat, sun);
     point = RECORD x, y: INTEGER END;
VAR i, j, n: INTEGER;
    d: day;
    c: CHAR;
    pt: point;
    pts: ARRAY [1..2] OF point;

PROCEDURE classify(k: INTEGER);
BEGIN
  IF k > 0 THEN
    IF k > 10 THEN WRITE(' big')
    ELSE WRITE(' small')
  ELSE WRITE(' none')
END;

FUNCTION kind(c: CHAR): INTEGER;
BEGIN
  CASE c OF
    'a'..'e', 'x': kind := 1;
    '0'..'9': kind := 2;
    ELSE kind := 3
  END
END;

BEGIN
  classify(20); classify(5); classify(0);
  WRITELN;
  { expect:  big small none }

  { The ELSE of an inner IF without one of its own goes to the outer IF. }
  FOR i := 0 TO 1 DO BEGIN
    IF i = 1 THEN BEGIN IF FALSE THEN WRITE('inner') END ELSE WRITE('outer');
  END;
  WRITELN;
  { expect: outer }

  WRITELN(kind('c'), kind('x'), kind('7'), kind('f'), kind('?'));
  { expect: 11233 }
  FOR d := mon TO sun DO
    CASE d OF
      mon..fri: WRITE('w');
      sat, sun: WRITE('e')
    END;
  WRITELN;
  { expect: wwwwwee }

  { A loop to MAXINT stops at it; one from a start above its limit never runs. }
  n := 0;
  FOR i := MAXINT - 2 TO MAXINT DO n := n + 1;
  WRITELN(n, ' ', i);
  { expect: 3 32767 }
  n := 0;
  FOR i := 5 TO 4 DO n := n + 1;
  FOR i := 4 DOWNTO 5 DO n := n + 1;
  WRITELN(n);
  { expect: 0 }
  FOR i := 3 DOWNTO 1 DO WRITE(i);
  FOR c := 'x' TO 'z' DO WRITE(c);
  WRITELN;
  { expect: 321xyz }
  { The limit is taken once, before the first pass. }
  n := 3;
  FOR i := 1 TO n DO BEGIN n := n + 1; WRITE(i) END;
  WRITELN(' ', n);
  { expect: 123 6 }

  i := 0; j := 0;
  WHILE i < 5 DO BEGIN i := i + 1; j := j + i END;
  REPEAT j := j - 1 UNTIL j MOD 4 = 0;
  WRITELN(i, ' ', j);
  { expect: 5 12 }

  i := 0;
10: i := i + 1;
  IF i < 3 THEN GOTO 10;
  GOTO 20;
  WRITELN('never');
20: WRITELN(i);
  { expect: 3 }

  WITH pt DO BEGIN x := 1; y := 2 END;
  FOR i := 1 TO 2 DO
    WITH pts[i] DO BEGIN x := i * 10; y := x + pt.y END;
  WRITELN(pt.x, pt.y, ' ', pts[1].y, ' ', pts[2].y);
  { expect: 12 12 22 }
END.
