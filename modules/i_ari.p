MODULE i_ari;
{ Interval arithmetic. An INTERVAL a = [a.INF, a.SUP] stands for every real number between its }
{ bounds, and every operation below gives an interval that contains every result the operation }
{ can have on numbers of its operands: the lower bound is computed rounded toward minus }
{ infinity, the upper bound toward plus infinity. Where an operand is a point (a REAL, or an }
{ interval with equal bounds) and the exact result is a REAL, the result is that point. }
{ }
{ The bounds are REALs in the three roundings of the standard module: +< -< *< /< round toward }
{ minus infinity, +> -> *> /> toward plus infinity. Each bound of a sum, difference, product }
{ or quotient is one such operation, so it is the nearest REAL on its side of the exact bound: }
{ the result is the least interval of REALs that contains every result. }
{ }
{ No operator checks that its operands have lower bound <= upper bound; INTVAL and READ do. An }
{ error that has no interval for a result (a divisor that contains zero, an empty intersection, }
{ reversed bounds, bad input) ends the program with a message on the standard error stream. }
{ }
{ Interval operands are VAR parameters only so that they are not copied; none is ever written. }

{ ---- The error routine and the run-time routines it needs --------------------------------- }

PROCEDURE rewritekind (VAR f: TEXT; kind: INTEGER); EXTERNAL 'f_rwrn';
PROCEDURE writetraceback (VAR f: TEXT); EXTERNAL 'f_back';
PROCEDURE halt (code: INTEGER); EXTERNAL 'a_exit';

{ Writes the message of an error code and the trace-back to the standard error stream, and ends }
{ the program with exit code -1. It never returns. }
PROCEDURE _MATH_ERROR (code: INTEGER);
VAR MESSAGE: TEXT;
BEGIN
  rewritekind(MESSAGE, 2);
  IF code = 93 THEN WRITELN(MESSAGE, 'Illegel notation of interval in readinterval')
  ELSE IF code = 94 THEN WRITELN(MESSAGE, 'Upper bounds less than lower bound in interval')
  ELSE IF code = 95 THEN WRITELN(MESSAGE, 'Intersection of disjoint intervals')
  ELSE IF code = 96 THEN WRITELN(MESSAGE, 'Division by an interval containing zero')
  ELSE WRITELN(MESSAGE, 'Unknown error');
  writetraceback(MESSAGE);
  halt(-1)
END;

{ ---- Construction and access --------------------------------------------------------------- }

{ x := r makes x the point interval [r, r]. }
GLOBAL OPERATOR := (VAR x: INTERVAL; r: REAL);
BEGIN
  x.INF := r;
  x.SUP := r
END;

{ The point interval [r, r]. }
GLOBAL FUNCTION INTVAL (r: REAL): INTERVAL;
VAR point: INTERVAL;
BEGIN
  point.INF := r;
  point.SUP := r;
  INTVAL := point
END;

{ The interval [lo, hi]; lo > hi is error 94. }
GLOBAL FUNCTION INTVAL (lo, hi: REAL): INTERVAL;
VAR x: INTERVAL;
BEGIN
  IF lo <= hi THEN BEGIN
    x.INF := lo;
    x.SUP := hi
  END
  ELSE _MATH_ERROR(94);
  INTVAL := x
END;

{ The lower and the upper bound. }
GLOBAL FUNCTION INF (VAR x: INTERVAL): REAL;
BEGIN
  INF := x.INF
END;

GLOBAL FUNCTION SUP (VAR x: INTERVAL): REAL;
BEGIN
  SUP := x.SUP
END;

{ Accumulation of exact products, for the midpoint. }
PROCEDURE addproduct (VAR sum: DOTPRECISION; x, y: REAL); EXTERNAL 'd_padd';
FUNCTION nearest (sum: DOTPRECISION): REAL; EXTERNAL 'd_stan';

{ The REAL nearest to (x.INF + x.SUP) / 2. The half-sum is formed exactly and rounded once, so }
{ it lies in x and never overflows for finite bounds; a point interval gives its bound. }
GLOBAL FUNCTION MID (VAR x: INTERVAL): REAL;
VAR sum: DOTPRECISION;
BEGIN
  addproduct(sum, 0.5, x.SUP);
  addproduct(sum, 0.5, x.INF);
  MID := nearest(sum)
END;

{ An upper bound on the width x.SUP - x.INF, the least REAL that is one. }
GLOBAL FUNCTION DIAM (VAR x: INTERVAL): REAL;
BEGIN
  DIAM := x.SUP -> x.INF
END;

{ ---- Relations ----------------------------------------------------------------------------- }

{ r IN a: a.INF <= r <= a.SUP. }
GLOBAL OPERATOR IN (r: REAL; VAR a: INTERVAL) INRIR: BOOLEAN;
BEGIN
  INRIR := FALSE;
  IF a.INF <= r THEN INRIR := r <= a.SUP
END;

{ A REAL equals an interval when the interval is that point. }
GLOBAL OPERATOR = (r: REAL; VAR a: INTERVAL) EQRIR: BOOLEAN;
BEGIN
  EQRIR := FALSE;
  IF r = a.INF THEN EQRIR := r = a.SUP
END;

GLOBAL OPERATOR <> (r: REAL; VAR a: INTERVAL) NERIR: BOOLEAN;
BEGIN
  NERIR := TRUE;
  IF r = a.INF THEN NERIR := r <> a.SUP
END;

GLOBAL OPERATOR = (VAR a: INTERVAL; r: REAL) EQIRR: BOOLEAN;
BEGIN
  EQIRR := FALSE;
  IF r = a.INF THEN EQIRR := r = a.SUP
END;

GLOBAL OPERATOR <> (VAR a: INTERVAL; r: REAL) NEIRR: BOOLEAN;
BEGIN
  NEIRR := TRUE;
  IF r = a.INF THEN NEIRR := r <> a.SUP
END;

{ Two intervals are equal when both bounds are. }
GLOBAL OPERATOR = (VAR a, b: INTERVAL) EQIRIR: BOOLEAN;
BEGIN
  EQIRIR := FALSE;
  IF a.INF = b.INF THEN EQIRIR := a.SUP = b.SUP
END;

GLOBAL OPERATOR <> (VAR a, b: INTERVAL) NEIRIR: BOOLEAN;
BEGIN
  NEIRIR := TRUE;
  IF a.INF = b.INF THEN NEIRIR := a.SUP <> b.SUP
END;

{ a <= b: a is a subset of b, that is b.INF <= a.INF and a.SUP <= b.SUP. }
GLOBAL OPERATOR <= (VAR a, b: INTERVAL) LEIRIR: BOOLEAN;
BEGIN
  LEIRIR := FALSE;
  IF a.INF >= b.INF THEN LEIRIR := a.SUP <= b.SUP
END;

{ a < b: a is a proper subset of b. }
GLOBAL OPERATOR < (VAR a, b: INTERVAL) LTIRIR: BOOLEAN;
BEGIN
  LTIRIR := FALSE;
  IF a <= b THEN LTIRIR := a <> b
END;

{ a >= b: a contains b. }
GLOBAL OPERATOR >= (VAR a, b: INTERVAL) GEIRIR: BOOLEAN;
BEGIN
  GEIRIR := FALSE;
  IF a.INF <= b.INF THEN GEIRIR := a.SUP >= b.SUP
END;

{ a > b: a contains b and more. }
GLOBAL OPERATOR > (VAR a, b: INTERVAL) GTIRIR: BOOLEAN;
BEGIN
  GTIRIR := FALSE;
  IF a >= b THEN GTIRIR := a <> b
END;

{ a >< b: a and b have no point in common. Intervals that touch are not disjoint. }
GLOBAL OPERATOR >< (VAR a, b: INTERVAL) DISJIRIR: BOOLEAN;
BEGIN
  DISJIRIR := TRUE;
  IF NOT (a.SUP < b.INF) THEN DISJIRIR := a.INF > b.SUP
END;

{ a IN b: a lies in the interior of b, b.INF < a.INF and a.SUP < b.SUP. A verification }
{ algorithm that finds f(x) IN x has proved that f has a fixed point in x. }
GLOBAL OPERATOR IN (VAR a, b: INTERVAL) INIRIR: BOOLEAN;
BEGIN
  INIRIR := FALSE;
  IF a.INF > b.INF THEN INIRIR := a.SUP < b.SUP
END;

{ ---- Signs, hulls and intersection --------------------------------------------------------- }

{ +a = a, exactly. }
GLOBAL OPERATOR + (VAR a: INTERVAL) PLUSIR: INTERVAL;
BEGIN
  PLUSIR := a
END;

{ -a = [-a.SUP, -a.INF], exactly. }
GLOBAL OPERATOR - (VAR a: INTERVAL) MINUSIR: INTERVAL;
BEGIN
  MINUSIR.INF := -a.SUP;
  MINUSIR.SUP := -a.INF
END;

{ r +* s: the convex hull of two points, the least interval that holds both. }
GLOBAL OPERATOR +* (r, s: REAL) COHURR: INTERVAL;
BEGIN
  IF r < s THEN BEGIN
    COHURR.INF := r;
    COHURR.SUP := s
  END
  ELSE BEGIN
    COHURR.INF := s;
    COHURR.SUP := r
  END
END;

{ r +* a and a +* r: the least interval that holds a and r. }
GLOBAL OPERATOR +* (r: REAL; VAR a: INTERVAL) COHURIR: INTERVAL;
BEGIN
  IF r < a.INF THEN COHURIR.INF := r ELSE COHURIR.INF := a.INF;
  IF r > a.SUP THEN COHURIR.SUP := r ELSE COHURIR.SUP := a.SUP
END;

GLOBAL OPERATOR +* (VAR a: INTERVAL; r: REAL) COHUIRR: INTERVAL;
BEGIN
  IF a.INF < r THEN COHUIRR.INF := a.INF ELSE COHUIRR.INF := r;
  IF a.SUP > r THEN COHUIRR.SUP := a.SUP ELSE COHUIRR.SUP := r
END;

{ a +* b: the convex hull, the least interval that holds a and b. }
GLOBAL OPERATOR +* (VAR a, b: INTERVAL) COHUIRIR: INTERVAL;
BEGIN
  IF a.INF < b.INF THEN COHUIRIR.INF := a.INF ELSE COHUIRIR.INF := b.INF;
  IF a.SUP > b.SUP THEN COHUIRIR.SUP := a.SUP ELSE COHUIRIR.SUP := b.SUP
END;

{ a ** b: the intersection, the points that lie in both; disjoint intervals are error 95. }
GLOBAL OPERATOR ** (VAR a, b: INTERVAL) INTSCTIRIR: INTERVAL;
BEGIN
  IF a >< b THEN _MATH_ERROR(95);
  IF a.INF > b.INF THEN INTSCTIRIR.INF := a.INF ELSE INTSCTIRIR.INF := b.INF;
  IF a.SUP < b.SUP THEN INTSCTIRIR.SUP := a.SUP ELSE INTSCTIRIR.SUP := b.SUP
END;

{ ---- Sums and differences ------------------------------------------------------------------ }

{ [r + a.INF, r + a.SUP], outward. }
GLOBAL OPERATOR + (r: REAL; VAR a: INTERVAL) ADDRIR: INTERVAL;
BEGIN
  ADDRIR.INF := r +< a.INF;
  ADDRIR.SUP := r +> a.SUP
END;

{ [r - a.SUP, r - a.INF], outward. }
GLOBAL OPERATOR - (r: REAL; VAR a: INTERVAL) SUBRIR: INTERVAL;
BEGIN
  SUBRIR.INF := r -< a.SUP;
  SUBRIR.SUP := r -> a.INF
END;

{ [a.INF + r, a.SUP + r], outward. }
GLOBAL OPERATOR + (VAR a: INTERVAL; r: REAL) ADDIRR: INTERVAL;
BEGIN
  ADDIRR.INF := a.INF +< r;
  ADDIRR.SUP := a.SUP +> r
END;

{ [a.INF - r, a.SUP - r], outward. }
GLOBAL OPERATOR - (VAR a: INTERVAL; r: REAL) SUBIRR: INTERVAL;
BEGIN
  SUBIRR.INF := a.INF -< r;
  SUBIRR.SUP := a.SUP -> r
END;

{ a + b = [a.INF + b.INF, a.SUP + b.SUP], outward. }
GLOBAL OPERATOR + (VAR a, b: INTERVAL) ADDIRIR: INTERVAL;
BEGIN
  ADDIRIR.INF := a.INF +< b.INF;
  ADDIRIR.SUP := a.SUP +> b.SUP
END;

{ a - b = [a.INF - b.SUP, a.SUP - b.INF], outward. }
GLOBAL OPERATOR - (VAR a, b: INTERVAL) SUBIRIR: INTERVAL;
BEGIN
  SUBIRIR.INF := a.INF -< b.SUP;
  SUBIRIR.SUP := a.SUP -> b.INF
END;

{ ---- Products and quotients ---------------------------------------------------------------- }

{ The product of two bounds, rounded down and up. A zero factor gives exactly 0 even when the }
{ other is infinite: an infinite bound stands for the reals beyond every bound, and each of them }
{ times zero is zero, where the REAL product would be an invalid operation. }
FUNCTION LOWERPRODUCT (x, y: REAL): REAL;
BEGIN
  IF (SIGN(x) = 0) OR (SIGN(y) = 0) THEN LOWERPRODUCT := 0.0 ELSE LOWERPRODUCT := x *< y
END;

FUNCTION UPPERPRODUCT (x, y: REAL): REAL;
BEGIN
  IF (SIGN(x) = 0) OR (SIGN(y) = 0) THEN UPPERPRODUCT := 0.0 ELSE UPPERPRODUCT := x *> y
END;

{ r * a, outward: a negative r turns the bounds over. }
GLOBAL OPERATOR * (r: REAL; VAR a: INTERVAL) MULRIR: INTERVAL;
BEGIN
  IF SIGN(r) < 0 THEN BEGIN
    MULRIR.INF := LOWERPRODUCT(r, a.SUP);
    MULRIR.SUP := UPPERPRODUCT(r, a.INF)
  END
  ELSE BEGIN
    MULRIR.INF := LOWERPRODUCT(r, a.INF);
    MULRIR.SUP := UPPERPRODUCT(r, a.SUP)
  END
END;

{ a * r, outward. }
GLOBAL OPERATOR * (VAR a: INTERVAL; r: REAL) MULIRR: INTERVAL;
BEGIN
  IF SIGN(r) < 0 THEN BEGIN
    MULIRR.INF := LOWERPRODUCT(a.SUP, r);
    MULIRR.SUP := UPPERPRODUCT(a.INF, r)
  END
  ELSE BEGIN
    MULIRR.INF := LOWERPRODUCT(a.INF, r);
    MULIRR.SUP := UPPERPRODUCT(a.SUP, r)
  END
END;

{ r / a, outward; a divisor that contains zero is error 96. }
GLOBAL OPERATOR / (r: REAL; VAR a: INTERVAL) DIVRIR: INTERVAL;
BEGIN
  IF 0.0 IN a THEN _MATH_ERROR(96);
  IF SIGN(r) < 0 THEN BEGIN
    DIVRIR.INF := r /< a.INF;
    DIVRIR.SUP := r /> a.SUP
  END
  ELSE BEGIN
    DIVRIR.INF := r /< a.SUP;
    DIVRIR.SUP := r /> a.INF
  END
END;

{ a / r, outward; a zero divisor, of either sign, is error 96. }
GLOBAL OPERATOR / (VAR a: INTERVAL; r: REAL) DIVIRR: INTERVAL;
BEGIN
  IF SIGN(r) = 0 THEN _MATH_ERROR(96);
  IF SIGN(r) < 0 THEN BEGIN
    DIVIRR.INF := a.SUP /< r;
    DIVIRR.SUP := a.INF /> r
  END
  ELSE BEGIN
    DIVIRR.INF := a.INF /< r;
    DIVIRR.SUP := a.SUP /> r
  END
END;

{ a * b, outward. The product of two intervals is [min, max] of the four products of bounds; }
{ the signs of the bounds tell which products those are, so that each bound is one directed }
{ product. Only when both operands have zero in their interior must two candidates be }
{ compared, and no bound is zero. A zero bound counts as either sign: its products are zero, }
{ even with an infinite bound. }
GLOBAL OPERATOR * (VAR a, b: INTERVAL) MULIRIR: INTERVAL;
VAR p, q: REAL;
BEGIN
  IF SIGN(a.INF) >= 0 THEN BEGIN
    { 0 <= a }
    IF SIGN(b.INF) >= 0 THEN MULIRIR.INF := LOWERPRODUCT(a.INF, b.INF)
    ELSE MULIRIR.INF := LOWERPRODUCT(a.SUP, b.INF);
    IF SIGN(b.SUP) >= 0 THEN MULIRIR.SUP := UPPERPRODUCT(a.SUP, b.SUP)
    ELSE MULIRIR.SUP := UPPERPRODUCT(a.INF, b.SUP)
  END
  ELSE IF SIGN(a.SUP) <= 0 THEN BEGIN
    { a <= 0 }
    IF SIGN(b.SUP) < 0 THEN MULIRIR.INF := LOWERPRODUCT(a.SUP, b.SUP)
    ELSE MULIRIR.INF := LOWERPRODUCT(a.INF, b.SUP);
    IF SIGN(b.INF) < 0 THEN MULIRIR.SUP := UPPERPRODUCT(a.INF, b.INF)
    ELSE MULIRIR.SUP := UPPERPRODUCT(a.SUP, b.INF)
  END
  ELSE IF SIGN(b.INF) >= 0 THEN BEGIN
    { a.INF < 0 < a.SUP, 0 <= b }
    MULIRIR.INF := LOWERPRODUCT(a.INF, b.SUP);
    MULIRIR.SUP := UPPERPRODUCT(a.SUP, b.SUP)
  END
  ELSE IF SIGN(b.SUP) <= 0 THEN BEGIN
    { a.INF < 0 < a.SUP, b <= 0 }
    MULIRIR.INF := LOWERPRODUCT(a.SUP, b.INF);
    MULIRIR.SUP := UPPERPRODUCT(a.INF, b.INF)
  END
  ELSE BEGIN
    { zero inside both: min (a.INF b.SUP, a.SUP b.INF) and max (a.INF b.INF, a.SUP b.SUP) }
    p := a.INF *< b.SUP;
    q := a.SUP *< b.INF;
    IF p < q THEN MULIRIR.INF := p ELSE MULIRIR.INF := q;
    p := a.INF *> b.INF;
    q := a.SUP *> b.SUP;
    IF p < q THEN MULIRIR.SUP := q ELSE MULIRIR.SUP := p
  END
END;

{ a / b, outward; a divisor that contains zero, at a bound or inside, is error 96. For a }
{ divisor of one sign the quotient's bounds are two of the four quotients of bounds, chosen by }
{ the signs as for the product. }
GLOBAL OPERATOR / (VAR a, b: INTERVAL) DIVIRIR: INTERVAL;
BEGIN
  IF SIGN(b.INF) <= 0 THEN BEGIN
    IF SIGN(b.SUP) >= 0 THEN _MATH_ERROR(96);
    { b < 0 }
    IF SIGN(a.SUP) < 0 THEN DIVIRIR.INF := a.SUP /< b.INF ELSE DIVIRIR.INF := a.SUP /< b.SUP;
    IF SIGN(a.INF) < 0 THEN DIVIRIR.SUP := a.INF /> b.SUP ELSE DIVIRIR.SUP := a.INF /> b.INF
  END
  ELSE BEGIN
    { 0 < b }
    IF SIGN(a.INF) < 0 THEN DIVIRIR.INF := a.INF /< b.INF ELSE DIVIRIR.INF := a.INF /< b.SUP;
    IF SIGN(a.SUP) < 0 THEN DIVIRIR.SUP := a.SUP /> b.SUP ELSE DIVIRIR.SUP := a.SUP /> b.INF
  END
END;

{ ---- Functions ----------------------------------------------------------------------------- }

{ ABS(x) = the set of all |t| with t in x, exactly. }
GLOBAL FUNCTION ABS (VAR x: INTERVAL): INTERVAL;
VAR y: INTERVAL;
BEGIN
  IF SIGN(x.INF) >= 0 THEN y := x
  ELSE IF SIGN(x.SUP) > 0 THEN BEGIN
    y.INF := 0.0;
    IF -x.INF > x.SUP THEN y.SUP := -x.INF ELSE y.SUP := x.SUP
  END
  ELSE y := -x;
  ABS := y
END;

{ SQR(x) = the set of all t * t with t in x, outward. It is tighter than x * x, which for zero }
{ inside x also counts products of two different points of x. }
GLOBAL FUNCTION SQR (VAR x: INTERVAL): INTERVAL;
VAR y: INTERVAL; t: REAL;
BEGIN
  IF SIGN(x.INF) >= 0 THEN BEGIN
    y.INF := x.INF *< x.INF;
    y.SUP := x.SUP *> x.SUP
  END
  ELSE IF SIGN(x.SUP) <= 0 THEN BEGIN
    y.INF := x.SUP *< x.SUP;
    y.SUP := x.INF *> x.INF
  END
  ELSE BEGIN
    IF -x.INF > x.SUP THEN t := x.INF ELSE t := x.SUP;
    y.INF := 0.0;
    y.SUP := t *> t
  END;
  SQR := y
END;

{ The epsilon inflation of verification algorithms: x widened by eps times its width on each }
{ side, (1 + eps) x - eps x, and then by one more REAL outward, so that even a point interval }
{ grows. The result always contains x in its interior. }
GLOBAL FUNCTION BLOW (VAR x: INTERVAL; eps: REAL): INTERVAL;
VAR f: REAL; y: INTERVAL;
BEGIN
  f := 1.0 + eps;
  y := f * x - eps * x;
  y.INF := PRED(y.INF);
  y.SUP := SUCC(y.SUP);
  BLOW := y
END;

{ ---- Input and output ---------------------------------------------------------------------- }

{ The interval that encloses a decimal number read from f. }
PROCEDURE readenclosure (VAR f: TEXT; VAR x: INTERVAL); EXTERNAL 'f_rdv1';

{ The lower bound of [lower, upper] rounded down, then the upper one rounded up; readupper tells }
{ whether the upper bound as written is at least the lower one, which their roundings cannot. }
PROCEDURE readlower (VAR f: TEXT; VAR x: REAL); EXTERNAL 'f_rdvl';
FUNCTION readupper (VAR f: TEXT; VAR x: REAL): BOOLEAN; EXTERNAL 'f_rdvu';

{ READ (f, x) reads an interval written as [lower, upper], with blanks, tabs and line ends }
{ anywhere around the numbers, or as a single number. The lower bound is rounded down and the }
{ upper one up; a single number gives the least interval that contains it, a point when it is a }
{ REAL. Bad notation is error 93, a lower bound written above the upper one error 94. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR x: INTERVAL);
VAR c: CHAR;
    ordered: BOOLEAN;

  { Passes over the blanks, tabs and line ends at f, as a number does before it. }
  PROCEDURE SKIPBLANKS;
  BEGIN
    WHILE (f^ = ' ') OR (f^ = CHR(9)) DO READ(f, c)
  END;

BEGIN
  SKIPBLANKS;
  IF f^ = '[' THEN BEGIN
    READ(f, c);
    readlower(f, x.INF);
    SKIPBLANKS;
    IF f^ <> ',' THEN _MATH_ERROR(93);
    READ(f, c);
    ordered := readupper(f, x.SUP);
    SKIPBLANKS;
    IF f^ <> ']' THEN _MATH_ERROR(93);
    READ(f, c);
    IF NOT ordered THEN _MATH_ERROR(94)
  END
  ELSE readenclosure(f, x);
  x := INTVAL(x.INF, x.SUP)
END;

{ WRITE (f, x): [lower,upper], the lower bound rounded down and the upper one up, so that the }
{ decimal interval written contains x. Each bound takes 24 columns; it shows more digits the }
{ more leading bits the bounds share, from 9 columns up to the 23 of a whole REAL. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: INTERVAL);
VAR width, magnitude, spread: INTEGER; d: REAL;
BEGIN
  IF x.INF = x.SUP THEN width := 23
  ELSE IF (SIGN(x.INF) < 0) AND (SIGN(x.SUP) > 0) THEN
    { Bounds of opposite signs share no leading bit: their difference is at least as large as }
    { either. It is not formed, since for bounds near the largest REAL it would overflow. }
    width := 9
  ELSE BEGIN
    d := x.SUP - x.INF;
    IF d = 0.0 THEN BEGIN
      { should the difference vanish below the least REALs, it is formed 2^16 times larger }
      d := COMP(MANT(x.SUP), EXPO(x.SUP) + 16) - COMP(MANT(x.INF), EXPO(x.INF) + 16);
      spread := EXPO(d) - 16
    END
    ELSE spread := EXPO(d);
    IF x.SUP <= 0.0 THEN magnitude := EXPO(x.INF) ELSE magnitude := EXPO(x.SUP);
    width := magnitude - spread + 3;
    IF width < 9 THEN width := 9;
    IF width > 23 THEN width := 23
  END;
  WRITE(f, '[');
  WRITE(f, ' ' : 24 - width);
  WRITE(f, x.INF : width : 0 : -1);
  WRITE(f, ',');
  WRITE(f, ' ' : 24 - width);
  WRITE(f, x.SUP : width : 0 : 1);
  WRITE(f, ']')
END;

{ WRITE (f, x : w : d): [lower,upper], each bound in w columns with d digits after the point, }
{ the lower rounded down and the upper up. A bound above 1E21 in magnitude, which would need }
{ more than twenty digits before the point, takes the form with an exponent. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: INTERVAL; w, d: INTEGER);
BEGIN
  WRITE(f, '[');
  IF ABS(x.INF) > 10E20 THEN WRITE(f, x.INF : w : 0 : -1) ELSE WRITE(f, x.INF : w : d : -1);
  WRITE(f, ',');
  IF ABS(x.SUP) > 10E20 THEN WRITE(f, x.SUP : w : 0 : 1) ELSE WRITE(f, x.SUP : w : d : 1);
  WRITE(f, ']')
END;

{ Nothing to set up. }
BEGIN
END.
