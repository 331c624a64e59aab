PROGRAM brackets (OUTPUT);
{ The sum 1 + 1/2 + ... + 1/n, added once rounded down, once to nearest and once rounded up. }
{ Every operation of the first sum rounds toward minus infinity and every one of the last toward }
{ plus infinity, so the exact sum lies between the two: the bounds are a proof, the middle value }
{ is only an approximation. }
CONST n = 1000000;
VAR k: INTEGER;
    low, near, high: REAL;
BEGIN
  low := 0; near := 0; high := 0;
  FOR k := 1 TO n DO
  BEGIN
    low := low +< 1 /< k;
    near := near + 1 / k;
    high := high +> 1 /> k
  END;
  WRITELN('The harmonic sum of ', n:1, ' terms');
  WRITELN('  is at least  ', low:22:17:-1);
  WRITELN('  near         ', near:22:17);
  WRITELN('  and at most  ', high:22:17:1)
END.
