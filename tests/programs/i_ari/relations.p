PROGRAM relations(OUTPUT);
{ The relations of intervals and points, and the operations whose results are chosen rather }
{ than computed: T and F stand for TRUE and FALSE. }
USE i_ari;
VAR a, b, c, d: INTERVAL;

PROCEDURE answer(b: BOOLEAN);
BEGIN
  IF b THEN WRITE('T') ELSE WRITE('F')
END;

PROCEDURE show(x: INTERVAL);
BEGIN
  WRITE(' ', x : 4 : 1)
END;

BEGIN
  a := INTVAL(1.0, 2.0); b := INTVAL(0.0, 3.0); c := INTVAL(2.0, 3.0); d := INTVAL(2.0);

  { equality and inequality: a with itself, with b, with its own copy; the point d }
  answer(a = a); answer(a = b); answer(a <> a); answer(a <> b);
  answer(d = 2.0); answer(2.0 = d); answer(a = 1.0); answer(1.0 <> a); answer(d <> 2.0);
  WRITELN;
  { expect: TFFTTTFTF }

  { subset and superset: <= and >= allow equality, < and > do not }
  answer(a <= b); answer(a < b); answer(a <= a); answer(a < a);
  answer(b >= a); answer(b > a); answer(a >= a); answer(a > a); answer(b <= a);
  WRITELN;
  { expect: TTTFTTTFF }

  { interior: a lies inside b, but no interval inside itself, nor c inside b, which it touches }
  answer(a IN b); answer(a IN a); answer(c IN b); answer(INTVAL(1.5) IN a);
  { membership of points, bounds included }
  answer(1.0 IN a); answer(2.0 IN a); answer(2.5 IN a); answer(0.0 IN b);
  WRITELN;
  { expect: TFFTTTFT }

  { disjointness: touching intervals meet, separated ones do not, on either side }
  answer(a >< c); answer(a >< INTVAL(3.0, 4.0)); answer(INTVAL(3.0, 4.0) >< a);
  answer(a >< b);
  WRITELN;
  { expect: FTTF }

  { hulls and intersections }
  show(a +* c); show(c +* a); show(4.0 +* a); show(a +* 0.5); show(3.0 +* 1.0); show(1.0 +* 3.0);
  WRITELN;
  { expect:  [ 1.0, 3.0] [ 1.0, 3.0] [ 1.0, 4.0] [ 0.5, 2.0] [ 1.0, 3.0] [ 1.0, 3.0] }
  show(a ** c); show(a ** b); show(b ** a);
  WRITELN;
  { expect:  [ 2.0, 2.0] [ 1.0, 2.0] [ 1.0, 2.0] }

  { signs, magnitudes and squares: |x| and x^2 take the least interval over x }
  show(+a); show(-a); show(ABS(INTVAL(-3.0, 2.0))); show(ABS(INTVAL(-3.0, -1.0)));
  show(ABS(INTVAL(-0.0, 2.0)));
  WRITELN;
  { expect:  [ 1.0, 2.0] [-2.0,-1.0] [ 0.0, 3.0] [ 1.0, 3.0] [ 0.0, 2.0] }
  show(SQR(INTVAL(-2.0, 3.0))); show(SQR(INTVAL(-3.0, -2.0)));
  show(INTVAL(-2.0, 3.0) * INTVAL(-2.0, 3.0));
  WRITELN;
  { expect:  [ 0.0, 9.0] [ 4.0, 9.0] [-6.0, 9.0] }

  { the one product that compares two candidates for each bound }
  show(INTVAL(-1.0, 2.0) * INTVAL(-3.0, 4.0));
  { the quotient by a negative and by a positive interval, and by a REAL }
  show(INTVAL(-1.0, 2.0) / INTVAL(-4.0, -2.0)); show(INTVAL(1.0, 2.0) / INTVAL(0.5, 4.0));
  show(INTVAL(-1.0, 2.0) / (-2.0)); show(3.0 / INTVAL(-2.0, -1.0));
  WRITELN;
  { expect:  [-6.0, 8.0] [-1.0, 0.5] [ 0.2, 4.0] [-1.0, 0.5] [-3.0,-1.5] }

  { access: bounds, midpoint and width; MID of [1, 1E308] does not overflow }
  WRITELN(INF(a) : 4 : 1, SUP(a) : 4 : 1, MID(a) : 4 : 1, DIAM(b) : 4 : 1,
          MID(INTVAL(1.0, 1E308)) : 10 : 0, MID(d) : 4 : 1);
  { expect:  1.0 2.0 1.5 3.0 5.00E+307 2.0 }

  { the epsilon inflation grows even a point }
  c := BLOW(d, 0.1);
  answer(d IN c); answer(INF(c) < 2.0); answer(SUP(c) > 2.0);
  c := BLOW(a, 0.5);
  answer(a IN c); answer(INF(c) <= 0.5); answer(SUP(c) >= 2.5);
  WRITELN
  { expect: TTTTTT }
END.
