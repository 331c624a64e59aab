PROGRAM formats(INPUT, OUTPUT);
{ Intervals read in both notations and written in both forms. A number without brackets reads }
{ as the least interval that holds it: 0.1 lies between two neighbouring REALs, 0.5 is one. The }
{ automatic width shows as many digits as the bounds have in common, from 9 to 23 columns; the }
{ lower bound is always rounded down and the upper one up. }
{ input:   [1.5 ,2 ]; 0.1 0.5 [ -3, 1E-400 ] }
{ input: [1000,1001] -7 }
{ input: 	[	0.3	,	0.30000000000000001	]	[-0e9, 0] [0.25,0.2500] }
USE i_ari;
VAR x: INTERVAL;
    c: CHAR;
BEGIN
  READ(x); READ(c);
  WRITELN(x, c);
  { expect: [                1.5E+000,                2.0E+000]; }
  READ(x); WRITELN(x);
  { expect: [  9.999999999999999E-002,  1.000000000000001E-001] }
  READ(x); WRITELN(x);
  { expect: [  5.000000000000000E-001,  5.000000000000000E-001] }
  READ(x); WRITELN(x);
  { expect: [               -3.0E+000,                5.0E-324] }
  READ(x); WRITELN(x);
  { expect: [             1.0000E+003,             1.0010E+003] }
  READ(x); WRITELN(x);
  { expect: [ -7.000000000000000E+000, -7.000000000000000E+000] }

  { Tabs may stand where blanks do; bounds whose texts are in order, however close, are read. }
  READ(x); WRITELN(x);
  { expect: [  2.999999999999999E-001,  3.000000000000001E-001] }
  READ(x); WRITELN(x);
  { expect: [  0.000000000000000E+000,  0.000000000000000E+000] }
  READ(x); WRITELN(x);
  { expect: [  2.500000000000000E-001,  2.500000000000000E-001] }
  WRITELN(INTVAL(1.0, 1.5));
  { expect: [                1.0E+000,                1.5E+000] }
  WRITELN(INTVAL(1.0, 1.0 + 1E-15));
  { expect: [  1.000000000000000E+000,  1.000000000000002E+000] }
  WRITELN(INTVAL(-1E308, 1E308));
  { expect: [               -1.1E+308,                1.1E+308] }

  { fixed widths and digits; a bound beyond 1E21 takes the exponent form }
  WRITELN(INTVAL(-1E30, 1.0) : 10 : 2);
  { expect: [-1.01E+030,      1.00] }
  WRITELN(INTVAL(1.0, 3.0) / 3.0 : 8 : 4, INTVAL(0.1) : 0 : 3);
  { expect: [  0.3333,  1.0000][0.100,0.101] }
END.
