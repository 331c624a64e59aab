MODULE mvi_ari;
{ Interval vectors and matrices. An IVECTOR or an IMATRIX is a box: it stands for every real }
{ vector or matrix whose elements lie in its intervals. Every operation below gives a box that }
{ contains every result the operation can have on points of its operands. }
{ }
{ Each element of a sum, a difference, a multiple or a quotient is the interval operation of }
{ i_ari on the element pair, so its bounds are rounded outward once. A scalar product, and so }
{ every element of a product of a matrix with a vector or a matrix, is accumulated exactly, the }
{ lower and the upper bounds in two accumulators, and rounded outward once at the end: it is the }
{ least box of REALs that holds the exact set. Real and interval operands mix freely. }
{ }
{ Arrays are combined as in mv_ari: operands of the same shape, element i of the left operand a }
{ with element i - LBOUND(a) + LBOUND(b) of the right operand b, results over the index ranges }
{ of the left operand; operands of different shapes end the program through M_MATH_ERROR before }
{ any element is touched. Interval errors (a divisor that holds zero, an empty intersection, }
{ reversed bounds) end it through i_ari. }
{ }
{ Array and interval operands are VAR parameters only so that they are not copied; none is ever }
{ written but the target of an assignment. }
USE mv_ari, i_ari;

{ The module's dimension errors: 201 vectors, 202 matrices of different shapes, 203 and 204 }
{ products whose factors do not fit. }
PROCEDURE _MATH_ERROR (code: INTEGER);
BEGIN
  M_MATH_ERROR(code)
END;

{ ---- Assignments --------------------------------------------------------------------------- }

{ v := r makes every element of v the point interval [r, r]; v := x gives each a copy of x. }
GLOBAL OPERATOR := (VAR v: IVECTOR; r: REAL);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO v[i] := r
END;

GLOBAL OPERATOR := (VAR v: IVECTOR; VAR x: INTERVAL);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO v[i] := x
END;

{ A := r and A := x, likewise for every element of A. }
GLOBAL OPERATOR := (VAR A: IMATRIX; r: REAL);
VAR i: INTEGER;
    row: IVECTOR[LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  row := r;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO A[i, *] := row
END;

GLOBAL OPERATOR := (VAR A: IMATRIX; VAR x: INTERVAL);
VAR i: INTEGER;
    row: IVECTOR[LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  row := x;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO A[i, *] := row
END;

{ v := w makes each element of v the point interval of its partner in w; v keeps its index }
{ range. }
GLOBAL OPERATOR := (VAR v: IVECTOR; VAR w: RVECTOR);
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(v) - LBOUND(v) <> UBOUND(w) - LBOUND(w) THEN _MATH_ERROR(201);
  d := LBOUND(w) - LBOUND(v);
  FOR i := LBOUND(v) TO UBOUND(v) DO v[i] := w[i + d]
END;

{ A := B, likewise, row by row. }
GLOBAL OPERATOR := (VAR A: IMATRIX; VAR B: RMATRIX);
VAR i, d: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO A[i, *] := B[i + d, *]
END;

{ ---- Conversions and access ---------------------------------------------------------------- }

{ The box of points [v[i], v[i]]. }
GLOBAL FUNCTION INTVAL (VAR v: RVECTOR): IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO INTVAL[i] := v[i]
END;

{ The box [a, b] with the elements [a[i], b[i + d]]; a pair with a[i] above its partner is }
{ error 94. }
GLOBAL FUNCTION INTVAL (VAR a, b: RVECTOR): IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO INTVAL[i] := INTVAL(a[i], b[i + d])
END;

GLOBAL FUNCTION INTVAL (VAR A: RMATRIX): IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO INTVAL[i, j] := A[i, j]
END;

GLOBAL FUNCTION INTVAL (VAR A, B: RMATRIX): IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                   LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO INTVAL[i, j] := INTVAL(A[i, j], B[i + di, j + dj])
END;

{ The vectors of the lower bounds, the upper bounds, the midpoints (each the REAL nearest to }
{ the exact midpoint) and the widths (each rounded up). }
GLOBAL FUNCTION INF (VAR v: IVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO INF[i] := v[i].INF
END;

GLOBAL FUNCTION SUP (VAR v: IVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO SUP[i] := v[i].SUP
END;

GLOBAL FUNCTION MID (VAR v: IVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MID[i] := MID(v[i])
END;

GLOBAL FUNCTION DIAM (VAR v: IVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIAM[i] := DIAM(v[i])
END;

{ The same for matrices. }
GLOBAL FUNCTION INF (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO INF[i, j] := A[i, j].INF
END;

GLOBAL FUNCTION SUP (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUP[i, j] := A[i, j].SUP
END;

GLOBAL FUNCTION MID (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MID[i, j] := MID(A[i, j])
END;

GLOBAL FUNCTION DIAM (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                              LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIAM[i, j] := DIAM(A[i, j])
END;

{ The transpose: element (j, i) of the result is A[i, j]. }
GLOBAL FUNCTION TRANSP (VAR A: IMATRIX): IMATRIX[LBOUND(A, 2)..UBOUND(A, 2),
                                                LBOUND(A, 1)..UBOUND(A, 1)];
VAR i, j: INTEGER;
BEGIN
  FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO
    FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO TRANSP[j, i] := A[i, j]
END;

{ ---- Real zero and identity of the shape of interval operands ------------------------------ }

{ The REAL zero vector over v's index range. }
GLOBAL FUNCTION NULL (VAR v: IVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
BEGIN
  NULL := 0.0
END;

{ The REAL zero matrix of A's shape, and the one with A's rows and B's columns, the shape of the }
{ product A * B. Only the bounds of A and B are read. }
GLOBAL FUNCTION NULL (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                              LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  NULL := 0.0
END;

GLOBAL FUNCTION NULL (VAR A, B: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                 LBOUND(B, 2)..UBOUND(B, 2)];
BEGIN
  NULL := 0.0
END;

{ The REAL identity of the same shapes: ones at (r1 + k, c1 + k) from the upper left corner, as }
{ many as the shorter side is long. }
GLOBAL FUNCTION ID (VAR A: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR unit: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1), LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  ID := ID(unit)
END;

GLOBAL FUNCTION ID (VAR A, B: IMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                               LBOUND(B, 2)..UBOUND(B, 2)];
VAR unit: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1), LBOUND(B, 2)..UBOUND(B, 2)];
BEGIN
  ID := ID(unit)
END;

{ ---- Relations ----------------------------------------------------------------------------- }

{ Boxes compare element by element, matrices row by row. r IN x: every point lies in its }
{ interval. = and <>: all pairs are equal, some pair differs. a <= b: every element of a lies }
{ in its partner, the box a in the box b; a >= b: the other way round; < and > are <= and >= }
{ with some pair unequal. a >< b: some pair is disjoint, so the boxes do not meet. a IN b: every }
{ element of a lies in the interior of its partner. Empty operands are equal, contained in each }
{ other and not disjoint. }
GLOBAL OPERATOR IN (VAR a: RVECTOR; VAR b: IVECTOR) INVRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] IN b[i + d];
    i := i + 1
  END;
  INVRVIR := holds
END;

GLOBAL OPERATOR = (VAR a: RVECTOR; VAR b: IVECTOR) EQVRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] = b[i + d];
    i := i + 1
  END;
  EQVRVIR := holds
END;

GLOBAL OPERATOR <> (VAR a: RVECTOR; VAR b: IVECTOR) NEVRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := FALSE;
  i := LBOUND(a);
  WHILE NOT holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] <> b[i + d];
    i := i + 1
  END;
  NEVRVIR := holds
END;

GLOBAL OPERATOR = (VAR a: IVECTOR; VAR b: RVECTOR) EQVIRVR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := b[i + d] = a[i];
    i := i + 1
  END;
  EQVIRVR := holds
END;

GLOBAL OPERATOR <> (VAR a: IVECTOR; VAR b: RVECTOR) NEVIRVR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := FALSE;
  i := LBOUND(a);
  WHILE NOT holds AND (i <= UBOUND(a)) DO BEGIN
    holds := b[i + d] <> a[i];
    i := i + 1
  END;
  NEVIRVR := holds
END;

GLOBAL OPERATOR = (VAR a, b: IVECTOR) EQVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] = b[i + d];
    i := i + 1
  END;
  EQVIRVIR := holds
END;

GLOBAL OPERATOR <> (VAR a, b: IVECTOR) NEVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := FALSE;
  i := LBOUND(a);
  WHILE NOT holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] <> b[i + d];
    i := i + 1
  END;
  NEVIRVIR := holds
END;

GLOBAL OPERATOR <= (VAR a, b: IVECTOR) LEVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] <= b[i + d];
    i := i + 1
  END;
  LEVIRVIR := holds
END;

GLOBAL OPERATOR < (VAR a, b: IVECTOR) LTVIRVIR: BOOLEAN;
BEGIN
  LTVIRVIR := FALSE;
  IF a <= b THEN LTVIRVIR := a <> b
END;

GLOBAL OPERATOR >= (VAR a, b: IVECTOR) GEVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] >= b[i + d];
    i := i + 1
  END;
  GEVIRVIR := holds
END;

GLOBAL OPERATOR > (VAR a, b: IVECTOR) GTVIRVIR: BOOLEAN;
BEGIN
  GTVIRVIR := FALSE;
  IF a >= b THEN GTVIRVIR := a <> b
END;

GLOBAL OPERATOR >< (VAR a, b: IVECTOR) DISJVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := FALSE;
  i := LBOUND(a);
  WHILE NOT holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] >< b[i + d];
    i := i + 1
  END;
  DISJVIRVIR := holds
END;

GLOBAL OPERATOR IN (VAR a, b: IVECTOR) INVIRVIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  holds := TRUE;
  i := LBOUND(a);
  WHILE holds AND (i <= UBOUND(a)) DO BEGIN
    holds := a[i] IN b[i + d];
    i := i + 1
  END;
  INVIRVIR := holds
END;

GLOBAL OPERATOR IN (VAR A: RMATRIX; VAR B: IMATRIX) INMRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] IN B[i + d, *];
    i := i + 1
  END;
  INMRMIR := holds
END;

GLOBAL OPERATOR = (VAR A: RMATRIX; VAR B: IMATRIX) EQMRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] = B[i + d, *];
    i := i + 1
  END;
  EQMRMIR := holds
END;

GLOBAL OPERATOR <> (VAR A: RMATRIX; VAR B: IMATRIX) NEMRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := FALSE;
  i := LBOUND(A, 1);
  WHILE NOT holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] <> B[i + d, *];
    i := i + 1
  END;
  NEMRMIR := holds
END;

GLOBAL OPERATOR = (VAR A: IMATRIX; VAR B: RMATRIX) EQMIRMR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] = B[i + d, *];
    i := i + 1
  END;
  EQMIRMR := holds
END;

GLOBAL OPERATOR <> (VAR A: IMATRIX; VAR B: RMATRIX) NEMIRMR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := FALSE;
  i := LBOUND(A, 1);
  WHILE NOT holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] <> B[i + d, *];
    i := i + 1
  END;
  NEMIRMR := holds
END;

GLOBAL OPERATOR = (VAR A, B: IMATRIX) EQMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] = B[i + d, *];
    i := i + 1
  END;
  EQMIRMIR := holds
END;

GLOBAL OPERATOR <> (VAR A, B: IMATRIX) NEMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := FALSE;
  i := LBOUND(A, 1);
  WHILE NOT holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] <> B[i + d, *];
    i := i + 1
  END;
  NEMIRMIR := holds
END;

GLOBAL OPERATOR <= (VAR A, B: IMATRIX) LEMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] <= B[i + d, *];
    i := i + 1
  END;
  LEMIRMIR := holds
END;

GLOBAL OPERATOR < (VAR A, B: IMATRIX) LTMIRMIR: BOOLEAN;
BEGIN
  LTMIRMIR := FALSE;
  IF A <= B THEN LTMIRMIR := A <> B
END;

GLOBAL OPERATOR >= (VAR A, B: IMATRIX) GEMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] >= B[i + d, *];
    i := i + 1
  END;
  GEMIRMIR := holds
END;

GLOBAL OPERATOR > (VAR A, B: IMATRIX) GTMIRMIR: BOOLEAN;
BEGIN
  GTMIRMIR := FALSE;
  IF A >= B THEN GTMIRMIR := A <> B
END;

GLOBAL OPERATOR >< (VAR A, B: IMATRIX) DISJMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := FALSE;
  i := LBOUND(A, 1);
  WHILE NOT holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] >< B[i + d, *];
    i := i + 1
  END;
  DISJMIRMIR := holds
END;

GLOBAL OPERATOR IN (VAR A, B: IMATRIX) INMIRMIR: BOOLEAN;
VAR i, d: INTEGER; holds: BOOLEAN;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  d := LBOUND(B, 1) - LBOUND(A, 1);
  holds := TRUE;
  i := LBOUND(A, 1);
  WHILE holds AND (i <= UBOUND(A, 1)) DO BEGIN
    holds := A[i, *] IN B[i + d, *];
    i := i + 1
  END;
  INMIRMIR := holds
END;

{ ---- Signs --------------------------------------------------------------------------------- }

{ +v = v and -v, exactly. }
GLOBAL OPERATOR + (VAR v: IVECTOR) PLUSVIR: IVECTOR[LBOUND(v)..UBOUND(v)];
BEGIN
  PLUSVIR := v
END;

GLOBAL OPERATOR - (VAR v: IVECTOR) MINUSVIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MINUSVIR[i] := -v[i]
END;

GLOBAL OPERATOR + (VAR A: IMATRIX) PLUSMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                   LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  PLUSMIR := A
END;

GLOBAL OPERATOR - (VAR A: IMATRIX) MINUSMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                    LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MINUSMIR[i, j] := -A[i, j]
END;

{ ---- Multiples and quotients by a scalar -------------------------------------------------- }

{ Each element is the interval operation of the element with the scalar, so it encloses every }
{ product or quotient of their points as tightly as REAL bounds can. A divisor that contains }
{ zero ends the program at the first element (error 96); an empty array divides nothing. }
GLOBAL OPERATOR * (r: REAL; VAR v: IVECTOR) MULRVIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULRVIR[i] := r * v[i]
END;

GLOBAL OPERATOR * (VAR x: INTERVAL; VAR v: RVECTOR) MULIRVR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULIRVR[i] := x * v[i]
END;

GLOBAL OPERATOR * (VAR x: INTERVAL; VAR v: IVECTOR) MULIRVIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULIRVIR[i] := x * v[i]
END;

GLOBAL OPERATOR * (VAR v: RVECTOR; VAR x: INTERVAL) MULVRIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULVRIR[i] := v[i] * x
END;

GLOBAL OPERATOR / (VAR v: RVECTOR; VAR x: INTERVAL) DIVVRIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVVRIR[i] := v[i] / x
END;

GLOBAL OPERATOR * (VAR v: IVECTOR; r: REAL) MULVIRR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULVIRR[i] := v[i] * r
END;

GLOBAL OPERATOR / (VAR v: IVECTOR; r: REAL) DIVVIRR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVVIRR[i] := v[i] / r
END;

GLOBAL OPERATOR * (VAR v: IVECTOR; VAR x: INTERVAL) MULVIRIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULVIRIR[i] := v[i] * x
END;

GLOBAL OPERATOR / (VAR v: IVECTOR; VAR x: INTERVAL) DIVVIRIR: IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVVIRIR[i] := v[i] / x
END;

GLOBAL OPERATOR * (r: REAL; VAR A: IMATRIX) MULRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULRMIR[i, j] := r * A[i, j]
END;

GLOBAL OPERATOR * (VAR x: INTERVAL; VAR A: RMATRIX) MULIRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULIRMR[i, j] := x * A[i, j]
END;

GLOBAL OPERATOR * (VAR x: INTERVAL; VAR A: IMATRIX) MULIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                      LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULIRMIR[i, j] := x * A[i, j]
END;

GLOBAL OPERATOR * (VAR A: RMATRIX; VAR x: INTERVAL) MULMRIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULMRIR[i, j] := A[i, j] * x
END;

GLOBAL OPERATOR / (VAR A: RMATRIX; VAR x: INTERVAL) DIVMRIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVMRIR[i, j] := A[i, j] / x
END;

GLOBAL OPERATOR * (VAR A: IMATRIX; r: REAL) MULMIRR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULMIRR[i, j] := A[i, j] * r
END;

GLOBAL OPERATOR / (VAR A: IMATRIX; r: REAL) DIVMIRR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVMIRR[i, j] := A[i, j] / r
END;

GLOBAL OPERATOR * (VAR A: IMATRIX; VAR x: INTERVAL) MULMIRIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                      LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULMIRIR[i, j] := A[i, j] * x
END;

GLOBAL OPERATOR / (VAR A: IMATRIX; x: INTERVAL) DIVMIRIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                  LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVMIRIR[i, j] := A[i, j] / x
END;

{ ---- Element by element ------------------------------------------------------------------- }

{ a + b, a - b, the hull a +* b and the intersection a ** b, each element the interval }
{ operation of the pair. The result has a's index range. An intersection of a disjoint pair }
{ ends the program (error 95). }
GLOBAL OPERATOR +* (VAR a, b: RVECTOR) COHUVRVR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO COHUVRVR[i] := a[i] +* b[i + d]
END;

GLOBAL OPERATOR + (VAR a: RVECTOR; VAR b: IVECTOR) ADDVRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDVRVIR[i] := a[i] + b[i + d]
END;

GLOBAL OPERATOR - (VAR a: RVECTOR; VAR b: IVECTOR) SUBVRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBVRVIR[i] := a[i] - b[i + d]
END;

GLOBAL OPERATOR +* (VAR a: RVECTOR; VAR b: IVECTOR) COHUVRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO COHUVRVIR[i] := a[i] +* b[i + d]
END;

GLOBAL OPERATOR + (VAR a: IVECTOR; VAR b: RVECTOR) ADDVIRVR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDVIRVR[i] := a[i] + b[i + d]
END;

GLOBAL OPERATOR - (VAR a: IVECTOR; VAR b: RVECTOR) SUBVIRVR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBVIRVR[i] := a[i] - b[i + d]
END;

GLOBAL OPERATOR +* (VAR a: IVECTOR; VAR b: RVECTOR) COHUVIRVR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO COHUVIRVR[i] := a[i] +* b[i + d]
END;

GLOBAL OPERATOR + (VAR a, b: IVECTOR) ADDVIRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDVIRVIR[i] := a[i] + b[i + d]
END;

GLOBAL OPERATOR - (VAR a, b: IVECTOR) SUBVIRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBVIRVIR[i] := a[i] - b[i + d]
END;

GLOBAL OPERATOR +* (VAR a, b: IVECTOR) COHUVIRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO COHUVIRVIR[i] := a[i] +* b[i + d]
END;

GLOBAL OPERATOR ** (VAR a, b: IVECTOR) INTSCTVIRVIR: IVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO INTSCTVIRVIR[i] := a[i] ** b[i + d]
END;

{ A + B, A - B, A +* B and A ** B, likewise; the result has A's index ranges. }
GLOBAL OPERATOR +* (VAR A, B: RMATRIX) COHUMRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                         LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO COHUMRMR[i, j] := A[i, j] +* B[i + di, j + dj]
END;

GLOBAL OPERATOR + (VAR A: RMATRIX; VAR B: IMATRIX) ADDMRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDMRMIR[i, j] := A[i, j] + B[i + di, j + dj]
END;

GLOBAL OPERATOR - (VAR A: RMATRIX; VAR B: IMATRIX) SUBMRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBMRMIR[i, j] := A[i, j] - B[i + di, j + dj]
END;

GLOBAL OPERATOR +* (VAR A: RMATRIX; VAR B: IMATRIX) COHUMRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                       LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO COHUMRMIR[i, j] := A[i, j] +* B[i + di, j + dj]
END;

GLOBAL OPERATOR + (VAR A: IMATRIX; VAR B: RMATRIX) ADDMIRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDMIRMR[i, j] := A[i, j] + B[i + di, j + dj]
END;

GLOBAL OPERATOR - (VAR A: IMATRIX; VAR B: RMATRIX) SUBMIRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBMIRMR[i, j] := A[i, j] - B[i + di, j + dj]
END;

GLOBAL OPERATOR +* (VAR A: IMATRIX; VAR B: RMATRIX) COHUMIRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                       LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO COHUMIRMR[i, j] := A[i, j] +* B[i + di, j + dj]
END;

GLOBAL OPERATOR + (VAR A, B: IMATRIX) ADDMIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                         LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDMIRMIR[i, j] := A[i, j] + B[i + di, j + dj]
END;

GLOBAL OPERATOR - (VAR A, B: IMATRIX) SUBMIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                         LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBMIRMIR[i, j] := A[i, j] - B[i + di, j + dj]
END;

GLOBAL OPERATOR +* (VAR A, B: IMATRIX) COHUMIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                           LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO COHUMIRMIR[i, j] := A[i, j] +* B[i + di, j + dj]
END;

GLOBAL OPERATOR ** (VAR A, B: IMATRIX) INTSCTMIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                             LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO INTSCTMIRMIR[i, j] := A[i, j] ** B[i + di, j + dj]
END;

{ ---- Products ------------------------------------------------------------------------------ }

{ The scalar product a * b: the sum of a[i] b[i + d] over a's index range, the lower bounds of }
{ the products and the upper ones each accumulated exactly and rounded outward once. So it is }
{ the least interval of REALs that holds every sum of products of points of the elements, with }
{ no overflow on the way. A REAL element is the first factor of each product. Empty vectors }
{ give [0, 0]. }
GLOBAL OPERATOR * (VAR a: RVECTOR; VAR b: IVECTOR) MULVRVIR: INTERVAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULVRVIR := ##(FOR i := LBOUND(a) TO UBOUND(a) SUM (a[i] * b[i + d]))
END;

GLOBAL OPERATOR * (VAR a: IVECTOR; VAR b: RVECTOR) MULVIRVR: INTERVAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULVIRVR := ##(FOR i := LBOUND(a) TO UBOUND(a) SUM (b[i + d] * a[i]))
END;

GLOBAL OPERATOR * (VAR a, b: IVECTOR) MULVIRVIR: INTERVAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULVIRVIR := ##(FOR i := LBOUND(a) TO UBOUND(a) SUM (a[i] * b[i + d]))
END;

{ A * x: element i is the scalar product of row i of A with x, one exact accumulation rounded }
{ outward once. The result has A's row range. }
GLOBAL OPERATOR * (VAR A: RMATRIX; VAR x: IVECTOR) MULMRVIR: IVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULMRVIR[i] := A[i, *] * x
END;

GLOBAL OPERATOR * (VAR A: IMATRIX; VAR x: RVECTOR) MULMIRVR: IVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULMIRVR[i] := A[i, *] * x
END;

GLOBAL OPERATOR * (VAR A: IMATRIX; VAR x: IVECTOR) MULMIRVIR: IVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULMIRVIR[i] := A[i, *] * x
END;

{ A * B: element (i, j) is the scalar product of row i of A with column j of B, one exact }
{ accumulation rounded outward once. The result has A's rows and B's columns. }
GLOBAL OPERATOR * (VAR A: RMATRIX; VAR B: IMATRIX) MULMRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULMRMIR[i, j] := A[i, *] * B[*, j]
END;

GLOBAL OPERATOR * (VAR A: IMATRIX; VAR B: RMATRIX) MULMIRMR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                     LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULMIRMR[i, j] := A[i, *] * B[*, j]
END;

GLOBAL OPERATOR * (VAR A, B: IMATRIX) MULMIRMIR: IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                         LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULMIRMIR[i, j] := A[i, *] * B[*, j]
END;

{ ---- Input and output ---------------------------------------------------------------------- }

{ READ (f, v) reads the elements of v in index order, each written as [lower, upper] or as one }
{ number, and each enclosing what was written (i_ari's READ). }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR v: IVECTOR);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO READ(f, v[i])
END;

{ READ (f, A) reads A row by row. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR A: IMATRIX);
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO READ(f, A[i, j])
END;

{ WRITE (f, v) ends the current line and writes each element on a line of its own, as an }
{ interval of decimal numbers that contains it (i_ari's WRITE). }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; VAR v: IVECTOR);
VAR i: INTEGER;
BEGIN
  WRITELN(f);
  FOR i := LBOUND(v) TO UBOUND(v) DO BEGIN
    WRITE(f, v[i]);
    WRITELN(f)
  END
END;

{ WRITE (f, A) does the same row by row, with an empty line after each row. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; VAR A: IMATRIX);
VAR i, j: INTEGER;
BEGIN
  WRITELN(f);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO BEGIN
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO BEGIN
      WRITE(f, A[i, j]);
      WRITELN(f)
    END;
    WRITELN(f)
  END
END;

{ ---- Epsilon inflation --------------------------------------------------------------------- }

{ BLOW (v, eps) widens every element as i_ari's BLOW does: (1 + eps) x - eps x, then one more }
{ REAL outward on each side, so that every element lies in the interior of its inflation. A }
{ verification step that inflates its iterate and then finds it mapped into the interior of the }
{ inflation has proved a fixed point there. }
GLOBAL FUNCTION BLOW (VAR v: IVECTOR; eps: REAL): IVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER; f: REAL; y: INTERVAL;
BEGIN
  f := 1.0 + eps;
  FOR i := LBOUND(v) TO UBOUND(v) DO BEGIN
    y := f * v[i] - eps * v[i];
    y.INF := PRED(y.INF);
    y.SUP := SUCC(y.SUP);
    BLOW[i] := y
  END
END;

GLOBAL FUNCTION BLOW (VAR A: IMATRIX; eps: REAL): IMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                         LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER; f: REAL; y: INTERVAL;
BEGIN
  f := 1.0 + eps;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO BEGIN
      y := f * A[i, j] - eps * A[i, j];
      y.INF := PRED(y.INF);
      y.SUP := SUCC(y.SUP);
      BLOW[i, j] := y
    END
END;

{ Nothing to set up. }
BEGIN
END.
