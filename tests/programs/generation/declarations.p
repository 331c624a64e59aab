PROGRAM declarations(OUTPUT);
{ Types, constants and variables at every level: arrays over characters, truth values and
  enumerations, records with variants and with fields that C itself names, pointers to records
  declared later, and routines that declare types and constants of the same names. }
CONST limit = 3;
      greeting = 'hi';
TYPE colour = (red, green, blue);
     tally = ARRAY ['a'..'e', BOOLEAN] OF INTEGER;
     shades = ARRAY [colour] OF CHAR;
     listptr = ^item;
     item = RECORD value: INTEGER; next: listptr END;
     shape = RECORD
               name: CHAR;
               CASE round: BOOLEAN OF
                 TRUE: (radius: INTEGER);
                 FALSE: (width, height: INTEGER)
             END;
     clash = RECORD eof, null: INTEGER END;
     letters = SET OF 'a'..'z';
     triple = ARRAY [1..3] OF INTEGER;
VAR t: tally;
    sh: shades;
    c: colour;
    l, first: listptr;
    s: shape;
    k: clash;
    i: INTEGER;
    vowels: letters;
    ch: CHAR;
    m: RMATRIX[1..2, 0..4];

FUNCTION area(x: shape): INTEGER;
CONST limit = 100;
TYPE local = ARRAY [1..2] OF INTEGER;
VAR pair: local;
BEGIN
  IF x.round THEN pair[1] := 3 * x.radius * x.radius ELSE pair[1] := x.width * x.height;
  pair[2] := limit;
  IF pair[1] > pair[2] THEN area := pair[2] ELSE area := pair[1]
END;

FUNCTION count(n: INTEGER): INTEGER;
CONST limit = 7;
TYPE local = RECORD a, b: INTEGER END;
VAR r: local;
BEGIN
  r.a := n; r.b := limit;
  count := r.a + r.b
END;

{ Array and set results come back through a last argument that the caller provides. }
FUNCTION squares(n: INTEGER): triple;
VAR k: INTEGER;
BEGIN
  FOR k := 1 TO 3 DO squares[k] := n * k * k
END;

FUNCTION vowels_in(word: STRING): letters;
VAR k: INTEGER;
    found: letters;
BEGIN
  found := [];
  FOR k := 1 TO LENGTH(word) DO
    IF word[k] IN ['a', 'e', 'i', 'o', 'u'] THEN found := found + [word[k]];
  vowels_in := found
END;

FUNCTION total(x: triple): INTEGER;
BEGIN total := x[1] + x[2] + x[3] END;

{ Routines of one name, told apart by their parameters. }
PROCEDURE put(n: INTEGER); BEGIN WRITE(' int ', n) END;
PROCEDURE put(c: CHAR); BEGIN WRITE(' char ', c) END;

BEGIN
  t['a', TRUE] := 1; t['e', FALSE] := 2; t['c', TRUE] := t['a', TRUE] + t['e', FALSE];
  WRITELN(t['c', TRUE], ' ', t['a', TRUE], t['e', FALSE]);
  { expect: 3 12 }
  sh[red] := 'r'; sh[green] := 'g'; sh[blue] := 'b';
  FOR c := red TO blue DO WRITE(sh[c]);
  WRITELN(' ', ORD(blue), ' ', SUCC(red) = green);
  { expect: rgb 2 TRUE }

  first := NIL;
  FOR i := 1 TO limit DO BEGIN NEW(l); l^.value := i; l^.next := first; first := l END;
  WHILE first <> NIL DO BEGIN
    WRITE(first^.value); l := first; first := first^.next; DISPOSE(l)
  END;
  WRITELN(' ', greeting);
  { expect: 321 hi }

  s.name := 'o'; s.round := TRUE; s.radius := 2;
  WRITE(area(s), ' ');
  s.round := FALSE; s.width := 30; s.height := 5;
  WRITELN(area(s), ' ', count(1), ' ', limit);
  { expect: 12 100 8 3 }

  k.eof := 1; k.null := 2;
  WRITELN(k.eof + k.null);
  { expect: 3 }

  { The dimensions of a dynamic array count from 1. }
  WRITELN(LBOUND(m), UBOUND(m), LBOUND(m, 2), UBOUND(m, 2));
  { expect: 1204 }

  WRITELN(total(squares(2)), ' ', total(squares(1)) + total(squares(3)), ' ',
          'e' IN vowels_in('hello'), ' ', 'a' IN vowels_in('hello'));
  { expect: 28 56 TRUE FALSE }
  put(4); put('x');
  WRITELN;
  { expect:  int 4 char x }

  vowels := ['a', 'e', 'i', 'o', 'u'];
  FOR ch := 'a' TO 'j' DO IF ch IN vowels THEN WRITE(ch);
  WRITELN;
  { expect: aei }
END.
