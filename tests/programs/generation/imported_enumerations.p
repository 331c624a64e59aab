PROGRAM imported_enumerations(OUTPUT);
{ A subrange of an imported enumeration, an array indexed by one, and a constant of one keep the
  enumeration as their type, as they have it in their module, and so through a second module. }
{ module: palette }
{ module: relay }
USE palette, relay;
VAR part: middle; m: tone; c: colour; k: ARRAY [middle] OF CHAR; u: upper; g: again;
BEGIN
  part := blue; m[blue] := 3; m[green] := 2; c := best; k[blue] := 'b';
  IF c = blue THEN WRITELN('best is blue');
  { expect: best is blue }
  IF best > favourite THEN WRITELN('best is above the favourite');
  { expect: best is above the favourite }
  WRITELN(ORD(part):2, m[blue] + m[green]:2, ORD(best):2, ORD(centre):2, ' ', k[blue]);
  { expect:  2 5 2 2 b }
  part := centre; c := part; WRITELN(ORD(c):2);
  { expect:  2 }
  FOR part := green TO best DO WRITE(ORD(part):2);
  WRITELN;
  { expect:  1 2 }
  CASE best OF red, green: WRITELN('red or green'); blue, white: WRITELN('blue or white') END;
  { expect: blue or white }
  u := top; g := peak;
  IF u = g THEN WRITELN(ORD(u):2, ORD(g):2);
  { expect:  2 2 }
  WRITELN(ORD(runner_up):2, ORD(unnamed):2);
  { expect:  1 2 }
  unnamed := runner_up;
  WRITELN(ORD(unnamed):2)
  { expect:  1 }
END.
