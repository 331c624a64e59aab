PROGRAM sets(OUTPUT);
{ A range whose first bound lies above its last has no elements, whatever the bounds: the }
{ constructor gives the empty set, and no element is IN it. }
VAR a, b: INTEGER;
    s: SET OF 0..255;
BEGIN
  a := 7;
  b := 3;
  WRITELN(a IN [a..b], ' ', b IN [a..b], ' ', [a..b] = [], ' ', 5 IN [1, a..b, 5]);
  { expect: FALSE FALSE TRUE TRUE }
  s := [b..a, 300..b];
  WRITELN(2 IN s, ' ', 3 IN s, ' ', 7 IN s, ' ', 8 IN s)
  { expect: FALSE TRUE TRUE FALSE }
END.
