MODULE lss;
{ Verified solution of real linear systems A x = b, and verified inversion. }
{ }
{ The method: an approximate inverse R of A and an approximate solution x~, refined with exactly }
{ accumulated residuals until it stagnates. Then the error x - x~ is sought as a fixed point of }
{                 Y = Z + C Y,   Z contains R (b - A x~),   C contains I - R A, }
{ every dot product accumulated exactly and rounded outward once. When an inflated candidate Y }
{ is mapped into its own interior, Z + C Y in int(Y), then by Brouwer's fixed-point theorem R and }
{ A are regular and the unique solution of A x = b lies in x~ + Y. Apart from the direct }
{ formulas of orders 1 and 2, that inclusion is the only way to err = 0, also when the residual }
{ b - A x~ vanishes exactly (then Z = 0, and the inclusion C Y in int(Y) proves A regular, so }
{ that x~ is the only solution): err = 0 is a proof. }
{ }
{ Error codes (err): }
{   0  the enclosure is verified }
{   1  no verified enclosure was found (the system is too ill-conditioned, or singular in a way }
{      that no exactly zero pivot revealed), or the enclosure of a 2 x 2 determinant contains }
{      zero }
{   2  the matrix is singular: a 1 x 1 zero, an exactly zero 2 x 2 determinant, or an }
{      approximate inversion that met an exactly zero pivot column }
{   3  b does not fit the rows of A (INV: X has not as many rows as A has columns) }
{   4  x does not fit the columns of A (INV: X has not as many columns as A has rows) }
{ A square system leaves x untouched unless err = 0. }
USE i_ari, mv_ari, mvi_ari, lss_aprx;

{ No magnitude that the solver forms may overflow: the largest REAL is about 1.8E308, and every }
{ iterate and enclosure is kept small enough that its next products stay below safesize. BLOW }
{ enlarges an enclosure by less than blowgrowth, whatever its eps (at most 312.5 here). }
CONST safesize = 1E300;
      blowgrowth = 1000;

{ The shape of the current problem: A has m rows and n columns; the square system actually }
{ solved has the order dimension (n, or m + n for the augmented systems of non-square A). }
VAR m, n, dimension: INTEGER;

{ ---- Helpers of both stages ----------------------------------------------------------------- }

{ The largest relative change max |(xn[i] - xo[i]) / xo[i]| between two iterates. A component }
{ that changes its sign, is zero, or falls by more than a factor 1E6 counts as no change: it is }
{ on its way to zero, where relative change means nothing. Signs are compared, not multiplied, }
{ so that components near the ends of the REAL range cannot overflow. }
FUNCTION REL (VAR xn, xo: RVECTOR): REAL;
VAR i: INTEGER; d, t, a, c: REAL;
BEGIN
  d := 0.0;
  FOR i := LBOUND(xn) TO UBOUND(xn) DO BEGIN
    a := xn[i]; c := xo[i - LBOUND(xn) + LBOUND(xo)];
    IF (a = 0.0) OR (c = 0.0) OR ((a < 0.0) <> (c < 0.0)) OR (1E6 * ABS(a) < ABS(c)) THEN
      t := 0.0
    ELSE t := ABS((a - c) / c);
    IF t > d THEN d := t
  END;
  REL := d
END;

{ TRUE when some component of y reaches below -1E20 and above 1E20 at once: such an enclosure }
{ says nothing, and the search for a fixed point gives up. }
FUNCTION ACCUR (VAR y: IVECTOR): BOOLEAN;
VAR i: INTEGER; wide: BOOLEAN;
BEGIN
  wide := FALSE;
  FOR i := LBOUND(y) TO UBOUND(y) DO
    IF (y[i].INF < -1E20) AND (y[i].SUP > 1E20) THEN wide := TRUE;
  ACCUR := wide
END;

{ The largest magnitude of an element of v, or of a bound of an element of y. }
FUNCTION MAGNITUDE (VAR v: RVECTOR): REAL;
VAR i: INTEGER; top: REAL;
BEGIN
  top := 0.0;
  FOR i := LBOUND(v) TO UBOUND(v) DO
    IF ABS(v[i]) > top THEN top := ABS(v[i]);
  MAGNITUDE := top
END;

FUNCTION MAGNITUDE (VAR y: IVECTOR): REAL;
VAR i: INTEGER; top: REAL;
BEGIN
  top := 0.0;
  FOR i := LBOUND(y) TO UBOUND(y) DO BEGIN
    IF ABS(y[i].INF) > top THEN top := ABS(y[i].INF);
    IF ABS(y[i].SUP) > top THEN top := ABS(y[i].SUP)
  END;
  MAGNITUDE := top
END;

{ How much a product with A can enlarge the elements of a vector, against the number of terms }
{ of each sum: the largest magnitude of an element of A, but at least 1. }
FUNCTION GROWTH (VAR A: RMATRIX): REAL;
VAR i: INTEGER; top: REAL;
BEGIN
  top := 1.0;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    IF MAGNITUDE(A[i, *]) > top THEN top := MAGNITUDE(A[i, *]);
  GROWTH := top
END;

FUNCTION GROWTH (VAR A: IMATRIX): REAL;
VAR i: INTEGER; top: REAL;
BEGIN
  top := 1.0;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    IF MAGNITUDE(A[i, *]) > top THEN top := MAGNITUDE(A[i, *]);
  GROWTH := top
END;

{ Components of the solution that are probably zero: those that changed their sign or fell by }
{ more than a factor 1E6 in the last step. Such a component of xn is set to 0.0 when it is also }
{ tiny against the largest one. Only the starting point of the verification changes; what is }
{ proven afterwards does not depend on it. }
PROCEDURE NULLEN_VERDACHT (VAR xn, xo: RVECTOR);
VAR i: INTEGER; mx, a, c: REAL; suspect: BOOLEAN;
BEGIN
  mx := 0.0;
  FOR i := LBOUND(xn) TO UBOUND(xn) DO
    IF ABS(xn[i]) > mx THEN mx := ABS(xn[i]);
  FOR i := LBOUND(xn) TO UBOUND(xn) DO BEGIN
    a := xn[i]; c := xo[i - LBOUND(xn) + LBOUND(xo)];
    suspect := ((a < 0.0) AND (c > 0.0)) OR ((a > 0.0) AND (c < 0.0)) OR (1E6 * ABS(a) < ABS(c));
    IF suspect AND (mx > 1E6 * ABS(a)) THEN xn[i] := 0.0
  END
END;

{ ---- The solver of square systems of order 3 and more -------------------------------------- }

{ x := an enclosure of the solution of A x = b, err as above (never 3 or 4 here). R, R2 and C }
{ are the caller's working matrices of order dimension, and stage tells what they hold already: }
{   0 nothing, 1 R ~ inverse of A, 2 also C = ##(I - R A), }
{   3 R + R2 a two-part inverse, 4 also C = ##(I - R A - R2 A). }
{ The caller sets stage to 0 once; systems with the same A (the columns of an inversion) then }
{ share the expensive preparations. x is written only when err = 0. }
PROCEDURE LSS (VAR A: RMATRIX; VAR b: RVECTOR; VAR x: IVECTOR; VAR err: INTEGER;
               VAR R, R2: RMATRIX; VAR C: IMATRIX; VAR stage: INTEGER);
VAR S: RMATRIX[LBOUND(A, 1) .. UBOUND(A, 1), LBOUND(A, 1) .. UBOUND(A, 1)];
    xo, xn, d: RVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
    E, Z, Y, Yold: IVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
    singular: INTEGER;
    verified: BOOLEAN;

  { C := ##(I - R A) (one part) or ##(I - R A - R2 A) (two parts), each element one exact dot }
  { product rounded outward. }
  PROCEDURE ITERATIONMATRIX (twoparts: BOOLEAN);
  BEGIN
    IF twoparts THEN C := ##(ID(C) - R2 * A - R * A)
    ELSE C := ##(ID(C) - R * A)
  END;

  { The search for a fixed point: Y := Z + C Yold with Yold the epsilon-inflated previous Y, }
  { until Y lies in the interior of Yold (verified), for at most 10 steps. It starts from Z, or }
  { from [-1, 1] in every component when Z is zero: the inflation of the point 0 reaches only }
  { the least REALs, and whether C Y lies in the interior of Y does not depend on the scale of Y. }
  { The search also gives up, instead of overflowing, on a Y so large that the next step could }
  { exceed safesize: BLOW enlarges it by less than blowgrowth, C by at most the largest }
  { magnitude of its elements, and each element of C Yold sums dimension such products. }
  PROCEDURE VERIFY;
  VAR k: INTEGER; eps, limit: REAL; toolarge: BOOLEAN;
  BEGIN
    limit := safesize / (blowgrowth * dimension) / GROWTH(C);
    IF Z = NULL(Z) THEN Y := INTVAL(-1.0, 1.0) ELSE Y := Z;
    k := 0; eps := 0.1; verified := FALSE;
    REPEAT
      IF k > 4 THEN eps := 5 * eps;
      k := k + 1;
      toolarge := MAGNITUDE(Y) > limit;
      IF NOT toolarge THEN BEGIN
        Yold := BLOW(Y, eps);
        Y := Z + C * Yold;
        verified := Y IN Yold
      END
    UNTIL verified OR toolarge OR (k >= 10) OR ACCUR(Y)
  END;

  { The largest magnitude of an iterate v from which a step of the refinement, d := b - A v and }
  { then the product of d with an inverse whose elements are at most rsize in magnitude, stays }
  { below safesize. An iterate that outgrows it shows a diverging refinement: the approximate }
  { inverse is none, and the stage gives up instead of overflowing. }
  FUNCTION STEPLIMIT (rsize: REAL): REAL;
  BEGIN
    STEPLIMIT := (safesize / (dimension * rsize) - MAGNITUDE(b)) / (dimension * GROWTH(A))
  END;

  { The enclosure once VERIFY has succeeded for the approximate solution xa. Z = 0 means that }
  { the approximate inverse maps the residual b - A xa to exactly zero; that inverse is proven }
  { regular, so the residual is zero and xa is the solution itself. }
  PROCEDURE ENCLOSE (VAR xa: RVECTOR);
  BEGIN
    IF Z = NULL(Z) THEN x := xa ELSE x := xa + Y;
    err := 0
  END;

  { First stage: one approximate inverse R, so C = I - R A. Sets verified and x (err = 0) only }
  { when it proves an enclosure; otherwise it leaves both, and err, to the second stage. }
  PROCEDURE R_EINFACH;
  VAR k: INTEGER; bound, delta, limit: REAL;
  BEGIN
    singular := 0;
    IF stage < 1 THEN BEGIN
      R := A;
      MINV(R, singular);
      IF singular = 0 THEN stage := 1
    END;
    IF singular <> 0 THEN verified := FALSE
    ELSE BEGIN
      { iterative refinement  x~ := x~ + R (b - A x~)  with exact residuals }
      bound := 100.0 * 0.31622777;
      limit := STEPLIMIT(GROWTH(R));
      xn := R * b;
      k := 0;
      IF MAGNITUDE(xn) <= limit THEN
        REPEAT
          k := k + 1;
          xo := xn;
          d := #*(b - A * xo);
          xn := #*(xo + R * d);
          delta := REL(xn, xo);
          IF k > 5 THEN bound := bound * 0.31622777
        UNTIL ((delta >= bound) AND (k > 5)) OR (delta < 1E-12) OR (MAGNITUDE(xn) > limit);
      { beyond the limit the refinement diverges, and the first stage gives up }
      IF MAGNITUDE(xn) <= limit THEN BEGIN
        NULLEN_VERDACHT(xn, xo);

        { b - A x~ = d + E exactly, d rounded to nearest and E its enclosed error }
        d := #*(b - A * xn);
        E := ##(b - A * xn - d);
        Z := ##(R * E + R * d);
        IF stage < 2 THEN BEGIN
          ITERATIONMATRIX(FALSE);
          stage := 2
        END;
        VERIFY;
        IF verified THEN ENCLOSE(xn)
      END
    END
  END;

  { Second stage: an inverse in two parts R1 + R2 = (R A)^-1 R and a solution in two parts }
  { x1 + x2, about twice the working precision, for systems too ill-conditioned for the first. }
  { Here R holds R1. Ends with err = 0 and x verified, or err = 1 or 2 and x untouched. }
  PROCEDURE R_ZWEIFACH;
  VAR k: INTEGER; bound, delta, limit: REAL;
      x1, x2, x2o, xs, xso: RVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
  BEGIN
    singular := 0;
    IF stage < 3 THEN BEGIN
      R2 := R * A;
      MINV(R2, singular);
      IF singular = 0 THEN BEGIN
        stage := 3;
        S := R2 * R;
        R2 := #*(R2 * R - S);
        R := S
      END
    END;
    IF singular <> 0 THEN err := 2
    ELSE BEGIN
      bound := 100.0 * 0.31622777;
      limit := STEPLIMIT(GROWTH(R) + GROWTH(R2));
      x1 := #*(R2 * b + R * b);
      x2 := #*(R2 * b + R * b - x1);
      k := 0;
      IF MAGNITUDE(x1) <= limit THEN
        REPEAT
          k := k + 1;
          x2o := x2;
          d := #*(b - A * x2o - A * x1);
          x2 := #*(x2o + R2 * d + R * d);
          xs := x1 + x2; xso := x1 + x2o;
          delta := REL(xs, xso);
          { renormalise: x1 the leading part, x2 the remainder beyond it }
          x2 := #*(x1 + x2 - xs);
          x1 := xs;
          IF k > 5 THEN bound := bound * 0.31622777
        UNTIL ((delta >= bound) AND (k > 5)) OR (delta < 1E-12) OR (MAGNITUDE(x1) > limit);
      IF MAGNITUDE(x1) > limit THEN err := 1  { the refinement diverges }
      ELSE BEGIN
        d := #*(b - A * x1);
        E := ##(b - A * x1 - d);
        Z := ##(R2 * E + R * E + R2 * d + R * d);
        IF stage < 4 THEN BEGIN
          ITERATIONMATRIX(TRUE);
          stage := 4
        END;
        VERIFY;
        IF verified THEN ENCLOSE(x1) ELSE err := 1
      END
    END
  END;

BEGIN
  verified := FALSE;
  IF stage < 3 THEN R_EINFACH;
  IF NOT verified THEN R_ZWEIFACH
END;

{ ---- Square systems ------------------------------------------------------------------------- }

{ The square system A x = b of order dimension. Orders 1 and 2 are solved directly: the quotient }
{ b1 / a11, and Cramer's rule with the determinant accumulated exactly. Larger orders go to the }
{ iterative solver. }
PROCEDURE SQUARE_LSS (VAR A: RMATRIX; VAR b: RVECTOR; VAR x: IVECTOR; VAR err: INTEGER);
VAR R, R2: RMATRIX[LBOUND(A, 1) .. UBOUND(A, 1), LBOUND(A, 1) .. UBOUND(A, 1)];
    C: IMATRIX[LBOUND(A, 1) .. UBOUND(A, 1), LBOUND(A, 1) .. UBOUND(A, 1)];
    D: DOTPRECISION;
    f1, l1, f2, l2, stage: INTEGER;
    a11, a12, a21, a22, b1, b2, detapprox: REAL;
    dint, detint: INTERVAL;

  { An enclosure of (p s - q r) / det: the numerator as napprox + nerr, a REAL and the enclosure }
  { of its error, the quotient q0 ~ napprox / detapprox, and the correction }
  {     (p s - q r - q0 det) / det  in  (nerr + napprox - q0 detapprox - q0 dint) / det, }
  { where det lies in detapprox + dint. }
  FUNCTION DDIV (p, q, r, s: REAL): INTERVAL;
  VAR napprox, q0: REAL; nerr, res: INTERVAL;
  BEGIN
    D := #(p * s - q * r);
    napprox := #*(D);
    nerr := ##(D - napprox);
    q0 := napprox / detapprox;
    res := ##(nerr + napprox - q0 * detapprox - q0 * dint);
    DDIV := q0 + res / (detapprox + dint)
  END;

BEGIN
  f1 := LBOUND(A, 1); l1 := UBOUND(A, 1); f2 := LBOUND(A, 2); l2 := UBOUND(A, 2);
  a11 := A[f1, f2]; a12 := A[f1, l2]; a21 := A[l1, f2]; a22 := A[l1, l2];
  b1 := b[LBOUND(b)]; b2 := b[UBOUND(b)];
  IF dimension = 1 THEN BEGIN
    IF a11 = 0.0 THEN err := 2
    ELSE BEGIN
      x[LBOUND(x)] := INTVAL(b1) / a11;
      err := 0
    END
  END
  ELSE IF dimension = 2 THEN BEGIN
    D := #(a11 * a22 - a12 * a21);
    IF SIGN(D) = 0 THEN err := 2
    ELSE BEGIN
      detapprox := #*(D);
      dint := ##(D - detapprox);
      detint := detapprox + dint;
      IF 0.0 IN detint THEN err := 1
      ELSE BEGIN
        x[LBOUND(x)] := DDIV(b1, a12, b2, a22);
        x[UBOUND(x)] := DDIV(a11, b1, a21, b2);
        err := 0
      END
    END
  END
  ELSE BEGIN
    stage := 0;
    LSS(A, b, x, err, R, R2, C, stage)
  END
END;

{ ---- Non-square systems --------------------------------------------------------------------- }

{ The augmented matrix of order m + n whose solution (x, r) holds the least-squares solution x }
{ of an overdetermined A (m > n) and its residual r = A x - b: }
{        ( A   -I  ) (x)   (b) }
{        ( 0   A^T ) (r) = (0) }
PROCEDURE OVER_MATRIX (VAR A, G: RMATRIX);
VAR i, j, la1, la2: INTEGER;
BEGIN
  la1 := LBOUND(A, 1) - 1; la2 := LBOUND(A, 2) - 1;
  G := 0.0;
  FOR i := 1 TO m DO BEGIN
    FOR j := 1 TO n DO G[i, j] := A[la1 + i, la2 + j];
    G[i, n + i] := -1.0
  END;
  FOR i := 1 TO n DO
    FOR j := 1 TO m DO G[m + i, n + j] := G[j, i]
END;

{ The augmented matrix of order n + m whose solution (y, x) holds the minimal-norm solution x }
{ = A^T y of an underdetermined A (m < n): }
{        ( A^T  -I ) (y)   (0) }
{        ( 0     A ) (x) = (b) }
PROCEDURE UNDER_MATRIX (VAR A, G: RMATRIX);
VAR i, j, la1, la2: INTEGER;
BEGIN
  la1 := LBOUND(A, 1) - 1; la2 := LBOUND(A, 2) - 1;
  G := 0.0;
  FOR i := 1 TO m DO
    FOR j := 1 TO n DO G[n + i, m + j] := A[la1 + i, la2 + j];
  FOR i := 1 TO n DO BEGIN
    FOR j := 1 TO m DO G[i, j] := G[n + j, m + i];
    G[i, m + i] := -1.0
  END
END;

{ The least-squares solution of an overdetermined system (m > n). x receives the first n }
{ components of the augmented solution whatever err is; they mean something only for err = 0. }
PROCEDURE OVER_LSS (VAR A: RMATRIX; VAR b: RVECTOR; VAR x: IVECTOR; VAR err: INTEGER);
VAR G: RMATRIX[1 .. m + n, 1 .. m + n];
    rhs: RVECTOR[1 .. m + n];
    sol: IVECTOR[1 .. m + n];
    i: INTEGER;
BEGIN
  OVER_MATRIX(A, G);
  rhs := 0.0; sol := 0.0;
  FOR i := 1 TO m DO rhs[i] := b[LBOUND(b) + i - 1];
  SQUARE_LSS(G, rhs, sol, err);
  FOR i := 1 TO n DO x[LBOUND(x) + i - 1] := sol[i]
END;

{ The minimal-norm solution of an underdetermined system (m < n). x receives the last n }
{ components of the augmented solution whatever err is; they mean something only for err = 0. }
PROCEDURE UNDER_LSS (VAR A: RMATRIX; VAR b: RVECTOR; VAR x: IVECTOR; VAR err: INTEGER);
VAR G: RMATRIX[1 .. m + n, 1 .. m + n];
    rhs: RVECTOR[1 .. m + n];
    sol: IVECTOR[1 .. m + n];
    i: INTEGER;
BEGIN
  UNDER_MATRIX(A, G);
  rhs := 0.0; sol := 0.0;
  FOR i := 1 TO m DO rhs[n + i] := b[LBOUND(b) + i - 1];
  SQUARE_LSS(G, rhs, sol, err);
  FOR i := 1 TO n DO x[LBOUND(x) + i - 1] := sol[m + i]
END;

{ x := an enclosure of the solution of A x = b: for m = n the unique solution, for m > n the }
{ least-squares solution, for m < n the solution of least Euclidean norm. err as described at }
{ the head of the module; A and b are not changed. }
{ }
{ With err = 0, A is proven regular (for m <> n: of full rank) and x contains the unique }
{ solution; where an approximate solution left an exactly zero residual, x is that point. }
GLOBAL PROCEDURE LSS (VAR A: RMATRIX; VAR b: RVECTOR; VAR x: IVECTOR; VAR err: INTEGER);
BEGIN
  err := 0;
  m := UBOUND(A, 1) - LBOUND(A, 1) + 1;
  n := UBOUND(A, 2) - LBOUND(A, 2) + 1;
  dimension := m + n;
  IF UBOUND(b) - LBOUND(b) + 1 <> m THEN err := 3;
  IF UBOUND(x) - LBOUND(x) + 1 <> n THEN err := 4;
  IF err = 0 THEN
    IF m = n THEN BEGIN
      dimension := n;
      SQUARE_LSS(A, b, x, err)
    END
    ELSE IF n > m THEN UNDER_LSS(A, b, x, err)
    ELSE OVER_LSS(A, b, x, err)
END;

{ ---- Inversion ------------------------------------------------------------------------------ }

{ X := an enclosure of the inverse of the square A. Orders 1 and 2 directly, larger orders one }
{ system A x = e_j per column, all sharing one set of working matrices. err is the worst code }
{ of the columns; a column that was not verified keeps its previous contents. }
PROCEDURE SQUARE_INV (VAR A: RMATRIX; VAR X: IMATRIX; VAR err: INTEGER);
VAR R, R2: RMATRIX[LBOUND(A, 1) .. UBOUND(A, 1), LBOUND(A, 1) .. UBOUND(A, 1)];
    C: IMATRIX[LBOUND(A, 1) .. UBOUND(A, 1), LBOUND(A, 1) .. UBOUND(A, 1)];
    e: RVECTOR[LBOUND(A, 1) .. UBOUND(A, 1)];
    D: DOTPRECISION;
    f1, l1, f2, l2, fx1, lx1, fx2, lx2, j, stage, worst: INTEGER;
    a11, a12, a21, a22, detapprox: REAL;
    dint, detint: INTERVAL;

  { An enclosure of a / det, with the quotient q0 ~ a / detapprox and the correction }
  { (a - q0 det) / det  in  (a - q0 detapprox - q0 dint) / det. }
  FUNCTION DDIV (a: REAL): INTERVAL;
  VAR q0: REAL; res: INTERVAL;
  BEGIN
    q0 := a / detapprox;
    res := ##(a - q0 * detapprox - q0 * dint);
    DDIV := q0 + res / (detapprox + dint)
  END;

BEGIN
  f1 := LBOUND(A, 1); l1 := UBOUND(A, 1); f2 := LBOUND(A, 2); l2 := UBOUND(A, 2);
  fx1 := LBOUND(X, 1); lx1 := UBOUND(X, 1); fx2 := LBOUND(X, 2); lx2 := UBOUND(X, 2);
  a11 := A[f1, f2]; a12 := A[f1, l2]; a21 := A[l1, f2]; a22 := A[l1, l2];
  IF dimension = 1 THEN BEGIN
    IF a11 = 0.0 THEN err := 2
    ELSE BEGIN
      X[fx1, fx2] := INTVAL(1.0) / a11;
      err := 0
    END
  END
  ELSE IF dimension = 2 THEN BEGIN
    D := #(a11 * a22 - a12 * a21);
    IF SIGN(D) = 0 THEN err := 2
    ELSE BEGIN
      detapprox := #*(D);
      dint := ##(D - detapprox);
      detint := detapprox + dint;
      IF 0.0 IN detint THEN err := 1
      ELSE BEGIN
        X[fx1, fx2] := DDIV(a22);
        X[lx1, fx2] := DDIV(-a21);
        X[fx1, lx2] := DDIV(-a12);
        X[lx1, lx2] := DDIV(a11);
        err := 0
      END
    END
  END
  ELSE BEGIN
    stage := 0; worst := 0;
    e := 0.0;
    { row j of X receives column j of the inverse; the transposition puts it in its place }
    FOR j := f1 TO l1 DO BEGIN
      e[j] := 1.0;
      LSS(A, e, X[fx1 + j - f1, *], err, R, R2, C, stage);
      IF err > worst THEN worst := err;
      e[j] := 0.0
    END;
    err := worst;
    X := TRANSP(X)
  END
END;

{ X := an enclosure of the pseudo-inverse (A^T A)^-1 A^T of an overdetermined A (m > n): its }
{ column j is the least-squares solution for the j-th unit vector. }
PROCEDURE OVER_INV (VAR A: RMATRIX; VAR X: IMATRIX; VAR err: INTEGER);
VAR G, R, R2: RMATRIX[1 .. m + n, 1 .. m + n];
    C: IMATRIX[1 .. m + n, 1 .. m + n];
    e: RVECTOR[1 .. m + n];
    sol: IVECTOR[1 .. m + n];
    i, j, stage, worst: INTEGER;
BEGIN
  OVER_MATRIX(A, G);
  e := 0.0;
  stage := 0; worst := 0;
  FOR j := 1 TO m DO BEGIN
    e[j] := 1.0;
    sol := 0.0;
    LSS(G, e, sol, err, R, R2, C, stage);
    IF err > worst THEN worst := err;
    e[j] := 0.0;
    FOR i := 1 TO n DO X[LBOUND(X, 1) + i - 1, LBOUND(X, 2) + j - 1] := sol[i]
  END;
  err := worst
END;

{ X := an enclosure of the pseudo-inverse A^T (A A^T)^-1 of an underdetermined A (m < n): with }
{ the right-hand side (e_i, 0) the first block of the augmented solution is its row i. }
PROCEDURE UNDER_INV (VAR A: RMATRIX; VAR X: IMATRIX; VAR err: INTEGER);
VAR G, R, R2: RMATRIX[1 .. m + n, 1 .. m + n];
    C: IMATRIX[1 .. m + n, 1 .. m + n];
    e: RVECTOR[1 .. m + n];
    sol: IVECTOR[1 .. m + n];
    i, j, stage, worst: INTEGER;
BEGIN
  UNDER_MATRIX(A, G);
  e := 0.0;
  stage := 0; worst := 0;
  FOR i := 1 TO n DO BEGIN
    e[i] := 1.0;
    sol := 0.0;
    LSS(G, e, sol, err, R, R2, C, stage);
    IF err > worst THEN worst := err;
    e[i] := 0.0;
    FOR j := 1 TO m DO X[LBOUND(X, 1) + i - 1, LBOUND(X, 2) + j - 1] := sol[j]
  END;
  err := worst
END;

{ X := an enclosure of the inverse of A (m = n), or of its pseudo-inverse, an n x m matrix. err }
{ as described at the head of the module; X is untouched on err 3 and 4. }
GLOBAL PROCEDURE INV (VAR A: RMATRIX; VAR X: IMATRIX; VAR err: INTEGER);
BEGIN
  err := 0;
  m := UBOUND(A, 1) - LBOUND(A, 1) + 1;
  n := UBOUND(A, 2) - LBOUND(A, 2) + 1;
  dimension := m + n;
  IF UBOUND(X, 1) - LBOUND(X, 1) + 1 <> n THEN err := 3;
  IF UBOUND(X, 2) - LBOUND(X, 2) + 1 <> m THEN err := 4;
  IF err = 0 THEN
    IF m = n THEN BEGIN
      dimension := n;
      SQUARE_INV(A, X, err)
    END
    ELSE IF n > m THEN UNDER_INV(A, X, err)
    ELSE OVER_INV(A, X, err)
END;

{ Nothing to set up. }
BEGIN
END.
