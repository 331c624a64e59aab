PROGRAM aliases(INPUT, OUTPUT);
{ An alias is the type that it names in every role: an operand, a relation, WRITE and READ, an
  argument by value and VAR, a FOR control variable and its limits, a CASE selector, an index,
  the base of a set, a subrange; declared here or imported, an alias of an alias too. }
{ module: measures }
USE measures;
TYPE local = tally; small = 1..10; small2 = small; letter = CHAR; flag = BOOLEAN;
  vector = ARRAY [small2] OF real2; by_hue = ARRAY [hue] OF local;
  letters = SET OF letter; hues = SET OF hue; part = green..blue;
VAR a, b: count; t: tally; l: local; r: real2; s: small2; c: letter; q: flag; h: hue;
  p: part; v: vector; x: by_hue; cs: letters; hs: hues; i: INTEGER; z: REAL;

PROCEDURE both(VAR target: local; amount: count);
BEGIN target := target + amount END;

PROCEDURE which(n: INTEGER);
BEGIN WRITE(' integer ', n:1) END;

PROCEDURE which(n: REAL);
BEGIN WRITE(' real ', n:3:1) END;

FUNCTION half(n: local): real2;
BEGIN half := n / 2 END;

BEGIN
  a := 2; b := a * a - a DIV 2 + a MOD 2; t := b; l := t + a;
  WRITELN(a:2, b:2, t:2, l:2);
  { expect:  2 3 3 5 }
  r := a; r := r + l / 2; z := a + r;
  WRITELN(r:5:2, z:5:2, half(l):5:2);
  { expect:  4.50 6.50 2.50 }
  IF (a < b) AND (t = b) AND (l >= a) AND (r > a) AND (a <> l) THEN WRITELN('related');
  { expect: related }
  both(l, a); both(t, 1); i := l; both(i, t);
  WRITELN(l:3, t:3, i:3);
  { expect:   7  4 11 }
  bump(l); bump(a);
  WRITELN(l:3, a:3);
  { expect:   8  3 }
  which(a); which(l); which(r); which(i); WRITELN;
  { expect:  integer 3 integer 8 real 4.5 integer 11 }
  FOR a := PRED(t) DOWNTO SUCC(1) DO WRITE(a:2);
  WRITELN;
  { expect:  3 2 }
  FOR i := PRED(t) DOWNTO 1 DO WRITE(i:2);
  WRITELN;
  { expect:  3 2 1 }
  FOR l := 1 TO t DO s := l;
  WRITELN(s:2);
  { expect:  4 }
  FOR h := red TO blue DO x[h] := 10 * ORD(h) + t;
  WRITELN(x[red]:3, x[green]:3, x[blue]:3);
  { expect:   4 14 24 }
  FOR s := 1 TO 3 DO v[s] := s / 2;
  WRITELN(v[3]:4:1);
  { expect:  1.5 }
  CASE t OF
    1, 2: WRITELN('low');
    3: WRITELN('three');
    ELSE: WRITELN('other ', t:1)
  END;
  { expect: other 4 }
  h := green;
  CASE h OF red: WRITELN('red'); green, blue: WRITELN('green or blue') END;
  { expect: green or blue }
  c := 'k'; cs := [c, 'a']; q := c IN cs;
  hs := [green]; p := blue; h := p;
  WRITELN(q, ' ', h IN hs, ' ', green IN hs, ' ', ORD(p):1);
  { expect: TRUE FALSE TRUE 2 }
  a := 3; l := 8;
  WRITELN(twice(t):3, twice(3):3, a ** 3:3, 2 ** l:4);
  { expect:   8  6 27 256 }
  READ(a, l, r);
  WRITELN(a + l:3, r:4:1);
  { input: 4 5 1.5 }
  { expect:   9 1.5 }
  t := ABS(-a); l := SQR(a);
  WRITELN(t:3, l:3, ' ', ODD(t))
  { expect:   4 16 FALSE }
END.
