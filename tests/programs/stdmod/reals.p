PROGRAM reals(OUTPUT);
{ The functions of a REAL that every program has, and the REAL operators in their three roundings.
  A REAL is written with 19 significant digits, enough to tell it from both its neighbours. The
  values are those of the C library and of the processor in the same rounding. }
VAR x, y: REAL;
    d, e: DOTPRECISION;

{ TRUNC goes toward zero, ROUND takes halves away from it, SIGN is -1, 0 or 1. }
PROCEDURE integral(x: REAL);
BEGIN
  WRITE(' ', TRUNC(x):1, '/', ROUND(x):1, '/', SIGN(x):1)
END;

PROCEDURE show(x: REAL); BEGIN WRITE(x : 26) END;

{ The three roundings of each operator bracket one another: down, nearest, up. }
PROCEDURE roundings(a, b: REAL);
  PROCEDURE row(down, nearest, up: REAL);
  BEGIN
    show(down); show(nearest); show(up);
    IF (down > nearest) OR (nearest > up) THEN WRITE(' unordered');
    WRITELN
  END;
BEGIN
  row(a +< b, a + b, a +> b);
  row(a -< b, a - b, a -> b);
  row(a *< b, a * b, a *> b);
  row(a /< b, a / b, a /> b)
END;

BEGIN
  integral(0.5); integral(-0.5); integral(1.5); integral(2.5); integral(-2.5);
  WRITELN;
  { expect:  0/1/1 0/-1/-1 1/2/1 2/3/1 -2/-3/-1 }
  integral(0.49999999999999994); integral(-2.7); integral(0.0); integral(-0.0);
  integral(2147483647.4); integral(-2147483648.4);
  WRITELN;
  { expect:  0/0/1 -2/-3/-1 0/0/0 0/0/0 2147483647/2147483647/1 -2147483648/-2147483648/-1 }

  { The neighbours pass over the denormal numbers. }
  show(SUCC(1.0)); show(PRED(1.0)); show(PRED(0.0));
  WRITELN;
  { expect:  1.000000000000000222E+000 9.999999999999998890E-001-2.225073858507201383E-308 }
  WRITELN(PRED(SUCC(0.0)) = 0, ' ', SUCC(PRED(-1.0)) = -1, ' ', PRED(1.0) < 1);
  { expect: TRUE TRUE TRUE }

  { A REAL is its mantissa times a power of two. }
  x := COMP(1.0, -1074);
  WRITELN(EXPO(1.0), ' ', EXPO(0.75), ' ', EXPO(6.0), ' ', EXPO(x), ' ', EXPO(0.0));
  { expect: 0 -1 2 -1074 0 }
  WRITELN(MANT(-6.0):1:3, ' ', MANT(0.75):1:3, ' ', COMP(1.5, 3):1:3, ' ', MANT(0.0):1:3);
  { expect: -1.500 1.500 12.000 0.000 }
  y := 0.1;
  WRITELN(COMP(MANT(y), EXPO(y)) = y, ' ', COMP(-1.0, 1023) = -8.98846567431158E307);
  { expect: TRUE TRUE }

  { The elementary functions give what the C library gives. }
  show(SQRT(2.0)); show(SIN(1.0)); show(COS(1.0));
  WRITELN;
  { expect:  1.414213562373095145E+000 8.414709848078965049E-001 5.403023058681397650E-001 }
  show(ARCTAN(1.0)); show(EXP(1.0)); show(LN(10.0));
  WRITELN;
  { expect:  7.853981633974482790E-001 2.718281828459045091E+000 2.302585092994045901E+000 }
  show(SIN(1.0E22)); show(LN(0.1)); show(SQRT(0.0));
  WRITELN;
  { expect: -8.522008497671887950E-001-2.302585092994045457E+000 0.000000000000000000E+000 }

  roundings(0.1, 0.3);
  { expect:  3.999999999999999667E-001 4.000000000000000222E-001 4.000000000000000222E-001 }
  { expect: -1.999999999999999833E-001-1.999999999999999833E-001-1.999999999999999833E-001 }
  { expect:  2.999999999999999889E-002 2.999999999999999889E-002 3.000000000000000236E-002 }
  { expect:  3.333333333333333148E-001 3.333333333333333703E-001 3.333333333333333703E-001 }
  roundings(-1.1, 0.3);
  { expect: -8.000000000000001554E-001-8.000000000000000444E-001-8.000000000000000444E-001 }
  { expect: -1.400000000000000133E+000-1.400000000000000133E+000-1.399999999999999911E+000 }
  { expect: -3.300000000000000155E-001-3.300000000000000155E-001-3.299999999999999600E-001 }
  { expect: -3.666666666666667407E+000-3.666666666666666963E+000-3.666666666666666963E+000 }
  roundings(1.0E16, -3.0);
  { expect:  9.999999999999996000E+015 9.999999999999996000E+015 9.999999999999998000E+015 }
  { expect:  1.000000000000000200E+016 1.000000000000000400E+016 1.000000000000000400E+016 }
  { expect: -3.000000000000000000E+016-3.000000000000000000E+016-3.000000000000000000E+016 }
  { expect: -3.333333333333333500E+015-3.333333333333333500E+015-3.333333333333333000E+015 }

  { An INTEGER beside a REAL is converted exactly; two INTEGERs divide into a REAL. }
  x := 7;
  show(1 / 3); show(2 + 0.5); show(x * 0.1);
  WRITELN(' ', 0.5 < 1, ' ', 3 = 3.0, ' ', 16777217 > 16777216.5);
  { expect:  3.333333333333333148E-001 2.500000000000000000E+000 7.000000000000000666E-001 TRUE TRUE TRUE }

  { An accumulator holds a sum exactly and copies it whole; its sign is that of the exact sum. }
  x := 0.1; y := 10.0;
  d := #(x * y - 1.0);
  e := d;
  d := #(x * y - 2.0);
  WRITELN(SIGN(e), ' ', SIGN(d), ' ', SIGN(#(y * y - 100.0)));
  { expect: 1 -1 0 }
END.
