PROGRAM interval_read(INPUT, OUTPUT);
{ READ of an INTERVAL without the interval module: the least interval around the decimal number,
  a point when the number is a REAL. }
VAR x: INTERVAL;
BEGIN
  READ(x);
  WRITELN(x.INF < x.SUP, ' ', SUCC(x.INF) = x.SUP);
  READ(x);
  WRITELN(x.INF = x.SUP, ' ', x.INF = 2.5);
  { input: 0.1 2.5 }
  { expect: TRUE TRUE }
  { expect: TRUE TRUE }
END.
