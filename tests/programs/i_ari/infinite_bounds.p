PROGRAM infinite_bounds(OUTPUT);
{ With overflow masked, a bound may be infinite: it stands for the reals beyond every bound. A }
{ zero factor still contributes exactly 0 to a product, in either order, by a REAL or by an }
{ interval, and element by element in the vector operations. }
USE i_ari, mvi_ari;
VAR big: REAL; negative, upward, positive, zero: INTERVAL; v: IVECTOR[1 .. 2];

PROCEDURE letoverflow; EXTERNAL 'x_disable_o';

PROCEDURE show(x: INTERVAL);
BEGIN
  WRITE(' ', x : 4 : 1)
END;

BEGIN
  letoverflow;
  big := 1E308 * 10.0;
  negative := INTVAL(-1.0, 0.0); upward := INTVAL(0.0, big); positive := INTVAL(1.0, big);
  zero := INTVAL(0.0);
  show(negative * upward); show(upward * negative); show(upward * zero); show(zero * positive);
  WRITELN;
  { expect:  [-infinity, 0.0] [-infinity, 0.0] [ 0.0, 0.0] [ 0.0, 0.0] }
  show(0.0 * positive); show(positive * 0.0); show(big * zero); show(zero * (-big));
  WRITELN;
  { expect:  [ 0.0, 0.0] [ 0.0, 0.0] [ 0.0, 0.0] [ 0.0, 0.0] }
  v[1] := positive; v[2] := negative * upward;
  v := 0.0 * v; show(v[1]); show(v[2]);
  WRITELN
  { expect:  [ 0.0, 0.0] [ 0.0, 0.0] }
END.
