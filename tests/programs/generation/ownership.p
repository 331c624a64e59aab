PROGRAM ownership(OUTPUT);
{ Strings and dynamic arrays, alone and inside records and arrays, are set up, copied and given
  back so that every variable owns its own value: assigning an element to itself frees nothing
  that is still to be read, and statements that run a million times keep no more than one value
  each. Under a leak checker the program loses nothing. }
TYPE person = RECORD name: STRING; age: INTEGER; tag: STRING[4] END;
     people = ARRAY [1..3] OF person;
     link = ^cell;
     cell = RECORD who: person; next: link END;
VAR p, q: person;
    crowd: people;
    i, j: INTEGER;
    s, t: STRING;
    head, c: link;
    v, w: RVECTOR[1..3];

FUNCTION parity(k: INTEGER): STRING;
BEGIN
  IF ODD(k) THEN parity := 'odd' ELSE parity := 'even'
END;

{ A value parameter is a copy: changing it changes nothing outside. }
FUNCTION renamed(x: person): STRING;
BEGIN
  x.name := 'changed';
  renamed := x.name
END;

PROCEDURE keep(VAR x: STRING); BEGIN x := x END;

{ Each string of a local dynamic array is set up on entry and given back on exit. }
PROCEDURE spell(n: INTEGER; loud: BOOLEAN);
VAR words: DYNAMIC ARRAY [1..n] OF STRING;
    k: INTEGER;
BEGIN
  FOR k := 1 TO n DO words[k] := parity(k);
  IF loud THEN FOR k := n DOWNTO 1 DO WRITE(' ', words[k])
END;

PROCEDURE show(VAR x: person);
BEGIN WRITE(' ', x.name, x.age:3, ' ', x.tag) END;

BEGIN
  p.name := 'Ada'; p.age := 36; p.tag := 'countess';
  q := p;
  q.name := 'Bob';
  show(p); show(q);
  WRITELN(' ', renamed(p), ' ', p.name);
  { expect:  Ada 36 coun Bob 36 coun changed Ada }

  FOR i := 1 TO 3 DO BEGIN crowd[i] := p; crowd[i].age := i END;
  i := 2; j := 2;
  crowd[i] := crowd[j];
  crowd[1] := crowd[3];
  crowd[3].name := 'Eve';
  FOR i := 1 TO 3 DO show(crowd[i]);
  WRITELN;
  { expect:  Ada  3 coun Ada  2 coun Eve  3 coun }

  head := NIL;
  FOR i := 1 TO 3 DO BEGIN NEW(c); c^.who := crowd[i]; c^.next := head; head := c END;
  WHILE head <> NIL DO BEGIN
    show(head^.who); c := head; head := head^.next; DISPOSE(c)
  END;
  WRITELN;
  { expect:  Eve  3 coun Ada  2 coun Ada  3 coun }

  { Results of functions and temporaries for VAR parameters, again and again. }
  FOR i := 1 TO 1000000 DO BEGIN s := parity(i); keep(s) END;
  FOR i := 1 TO 300000 DO BEGIN t := parity(i + 1); keep(parity(i)) END;
  WRITELN(s, ' ', t);
  { expect: even odd }

  FOR i := 1 TO 1000 DO spell(3, FALSE);
  spell(4, TRUE);
  WRITELN;
  { expect:  even odd even odd }

  FOR i := 1 TO 3 DO v[i] := i;
  w := v;
  v[1] := 10;
  FOR i := 1 TO 100000 DO w := w;
  WRITELN(ROUND(w[1]), ' ', ROUND(w[3]), ' ', ROUND(v[1]));
  { expect: 1 3 10 }
END.
