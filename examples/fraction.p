MODULE fraction;
{ Fractions of INTEGERs in lowest terms, with their own operators: a module's operators are }
{ used like the predeclared ones, with the priorities of their symbols. }

GLOBAL TYPE FRACTION = GLOBAL RECORD num, den: INTEGER END;

{ The greatest common divisor of |a| and |b|, by Euclid's algorithm; gcd(0, 0) = 0. }
FUNCTION gcd (a, b: INTEGER): INTEGER;
VAR r: INTEGER;
BEGIN
  a := ABS(a); b := ABS(b);
  WHILE b <> 0 DO BEGIN r := a MOD b; a := b; b := r END;
  gcd := a
END;

{ p / q in lowest terms, with a positive denominator; q must not be 0. }
GLOBAL FUNCTION FRAC (p, q: INTEGER): FRACTION;
VAR g: INTEGER;
BEGIN
  g := gcd(p, q);
  IF q < 0 THEN g := -g;
  FRAC.num := p DIV g;
  FRAC.den := q DIV g
END;

GLOBAL OPERATOR + (a, b: FRACTION) sum: FRACTION;
BEGIN
  sum := FRAC(a.num * b.den + b.num * a.den, a.den * b.den)
END;

GLOBAL OPERATOR * (a, b: FRACTION) product: FRACTION;
BEGIN
  product := FRAC(a.num * b.num, a.den * b.den)
END;

{ Writes p/q, or p alone when q is 1. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; a: FRACTION);
BEGIN
  WRITE(f, a.num : 1);
  IF a.den <> 1 THEN WRITE(f, '/', a.den : 1)
END;

END.
