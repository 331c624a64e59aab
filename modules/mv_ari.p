MODULE mv_ari;
{ Real vectors and matrices. An RVECTOR is a row of REALs over any index range, an RMATRIX a }
{ table of them stored row by row; neither needs to start at index 1. }
{ }
{ Two arrays are combined when they have the same shape: vectors of the same length, matrices }
{ with as many rows and as many columns. Their index ranges may differ; element i of the left }
{ operand a meets element i - LBOUND(a) + LBOUND(b) of the right operand b, the k-th with the }
{ k-th, and an array result has the index ranges of the left operand. Operands of different }
{ shapes end the program with a message on OUTPUT and the trace-back on the standard error }
{ stream, before any element is touched: no relation ever answers FALSE for them. }
{ }
{ Each arithmetic operation exists in three roundings: to nearest (+ - * /), toward minus }
{ infinity (+< -< *< /<) and toward plus infinity (+> -> *> />). An element of a sum, a }
{ difference or a scalar multiple is one REAL operation, rounded once. A scalar product, and so }
{ every element of a product of a matrix with a vector or a matrix, is accumulated exactly and }
{ rounded once at the end: the directed products are the nearest REALs below and above the }
{ exact value, and all three equal it whenever it is a REAL. }
{ }
{ Array operands are VAR parameters only so that they are not copied; none is ever written but }
{ the target of an assignment. }

{ ---- Errors -------------------------------------------------------------------------------- }

PROCEDURE rewritekind (VAR f: TEXT; kind: INTEGER); EXTERNAL 'f_rwrn';
PROCEDURE writetraceback (VAR f: TEXT); EXTERNAL 'f_back';
PROCEDURE halt (code: INTEGER); EXTERNAL 'a_exit';

{ Ends the program with exit code -1. The message of a dimension error (201 to 204) goes to }
{ OUTPUT, that of any other code to the standard error stream, and the trace-back after it. It }
{ never returns. The interval vector module reports its dimension errors here too. }
GLOBAL PROCEDURE M_MATH_ERROR (code: INTEGER);
VAR MESSAGE: TEXT;
BEGIN
  rewritekind(MESSAGE, 2);
  IF code = 201 THEN WRITELN(OUTPUT, 'vectors of unequal dimension')
  ELSE IF code = 202 THEN WRITELN(OUTPUT, 'matrices of unequal dimension')
  ELSE IF code = 203 THEN WRITELN(OUTPUT, 'illegal dimensions in ''matrix*vector''')
  ELSE IF code = 204 THEN WRITELN(OUTPUT, 'illegal dimensions in ''matrix*matrix''')
  ELSE WRITELN(MESSAGE, 'Unknown error');
  writetraceback(MESSAGE);
  halt(-1)
END;

{ The module's own errors: 201 vectors, 202 matrices of different shapes, 203 a matrix whose }
{ rows are not as long as the vector it multiplies, 204 a matrix whose rows are not as long as }
{ the columns of the matrix it multiplies. }
PROCEDURE _MATH_ERROR (code: INTEGER);
BEGIN
  M_MATH_ERROR(code)
END;

{ ---- Assignment of a REAL, transposition, zero and identity -------------------------------- }

{ v := r gives every element of v the value r. }
GLOBAL OPERATOR := (VAR v: RVECTOR; r: REAL);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO v[i] := r
END;

{ A := r gives every element of A the value r. }
GLOBAL OPERATOR := (VAR A: RMATRIX; r: REAL);
VAR i: INTEGER;
    row: RVECTOR[LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  row := r;
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO A[i, *] := row
END;

{ The transpose: element (j, i) of the result is A[i, j], so the result's rows run over A's }
{ columns and its columns over A's rows. }
GLOBAL FUNCTION TRANSP (VAR A: RMATRIX): RMATRIX[LBOUND(A, 2)..UBOUND(A, 2),
                                                LBOUND(A, 1)..UBOUND(A, 1)];
VAR j: INTEGER;
BEGIN
  FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO TRANSP[j, *] := A[*, j]
END;

{ The zero matrix over rows r1..r2 and columns c1..c2. }
FUNCTION zeros (r1, r2, c1, c2: INTEGER): RMATRIX[r1..r2, c1..c2];
VAR i, j: INTEGER;
BEGIN
  FOR i := r1 TO r2 DO FOR j := c1 TO c2 DO zeros[i, j] := 0.0
END;

{ The matrix over rows r1..r2 and columns c1..c2 with ones on the diagonal that starts in the }
{ upper left corner, (r1 + k, c1 + k), and zeros elsewhere; a matrix that is not square has }
{ as many ones as its shorter side. }
FUNCTION identity (r1, r2, c1, c2: INTEGER): RMATRIX[r1..r2, c1..c2];
VAR k, ones: INTEGER;
    unit: RMATRIX[r1..r2, c1..c2];
BEGIN
  unit := zeros(r1, r2, c1, c2);
  IF r2 - r1 <= c2 - c1 THEN ones := r2 - r1 + 1 ELSE ones := c2 - c1 + 1;
  FOR k := 0 TO ones - 1 DO unit[r1 + k, c1 + k] := 1.0;
  identity := unit
END;

{ The zero vector over 1..n. }
GLOBAL FUNCTION VNULL (n: INTEGER): RVECTOR[1..n];
VAR i: INTEGER;
BEGIN
  FOR i := 1 TO n DO VNULL[i] := 0.0
END;

{ The zero vector over the index range of v. }
GLOBAL FUNCTION NULL (VAR v: RVECTOR): RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO NULL[i] := 0.0
END;

{ The zero matrices: n x n, m x n, of A's shape, and with A's rows and B's columns, the shape of }
{ the product A * B. Only the bounds of A and B are read. }
GLOBAL FUNCTION NULL (n: INTEGER): RMATRIX[1..n, 1..n];
BEGIN
  NULL := zeros(1, n, 1, n)
END;

GLOBAL FUNCTION NULL (m, n: INTEGER): RMATRIX[1..m, 1..n];
BEGIN
  NULL := zeros(1, m, 1, n)
END;

GLOBAL FUNCTION NULL (VAR A: RMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                              LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  NULL := zeros(LBOUND(A, 1), UBOUND(A, 1), LBOUND(A, 2), UBOUND(A, 2))
END;

GLOBAL FUNCTION NULL (VAR A, B: RMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                 LBOUND(B, 2)..UBOUND(B, 2)];
BEGIN
  NULL := zeros(LBOUND(A, 1), UBOUND(A, 1), LBOUND(B, 2), UBOUND(B, 2))
END;

{ The identity matrices, of the same shapes as the zero matrices above. }
GLOBAL FUNCTION ID (n: INTEGER): RMATRIX[1..n, 1..n];
BEGIN
  ID := identity(1, n, 1, n)
END;

GLOBAL FUNCTION ID (m, n: INTEGER): RMATRIX[1..m, 1..n];
BEGIN
  ID := identity(1, m, 1, n)
END;

GLOBAL FUNCTION ID (VAR A: RMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                            LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  ID := identity(LBOUND(A, 1), UBOUND(A, 1), LBOUND(A, 2), UBOUND(A, 2))
END;

GLOBAL FUNCTION ID (VAR A, B: RMATRIX): RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                               LBOUND(B, 2)..UBOUND(B, 2)];
BEGIN
  ID := identity(LBOUND(A, 1), UBOUND(A, 1), LBOUND(B, 2), UBOUND(B, 2))
END;

{ ---- Relations ----------------------------------------------------------------------------- }

{ Vectors compare element by element: a = b when every pair is equal, a <= b when every }
{ element of a is at most its partner, a >= b likewise, a <> b when some pair differs. a < b }
{ and a > b are <= and >= with at least one pair unequal: the order of the product of the REAL }
{ lines, in which (1, 3) and (2, 2) are not comparable. Empty vectors are equal. }
GLOBAL OPERATOR = (VAR a, b: RVECTOR) EQVRVR: BOOLEAN;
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
  EQVRVR := holds
END;

GLOBAL OPERATOR <> (VAR a, b: RVECTOR) NEVRVR: BOOLEAN;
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
  NEVRVR := holds
END;

GLOBAL OPERATOR <= (VAR a, b: RVECTOR) LEVRVR: BOOLEAN;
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
  LEVRVR := holds
END;

GLOBAL OPERATOR >= (VAR a, b: RVECTOR) GEVRVR: BOOLEAN;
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
  GEVRVR := holds
END;

GLOBAL OPERATOR < (VAR a, b: RVECTOR) LTVRVR: BOOLEAN;
BEGIN
  LTVRVR := FALSE;
  IF a <= b THEN LTVRVR := a <> b
END;

GLOBAL OPERATOR > (VAR a, b: RVECTOR) GTVRVR: BOOLEAN;
BEGIN
  GTVRVR := FALSE;
  IF a >= b THEN GTVRVR := a <> b
END;

{ Matrices compare as the vectors of their rows, row i of A with its partner row of B. }
GLOBAL OPERATOR = (VAR A, B: RMATRIX) EQMRMR: BOOLEAN;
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
  EQMRMR := holds
END;

GLOBAL OPERATOR <> (VAR A, B: RMATRIX) NEMRMR: BOOLEAN;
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
  NEMRMR := holds
END;

GLOBAL OPERATOR <= (VAR A, B: RMATRIX) LEMRMR: BOOLEAN;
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
  LEMRMR := holds
END;

GLOBAL OPERATOR >= (VAR A, B: RMATRIX) GEMRMR: BOOLEAN;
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
  GEMRMR := holds
END;

GLOBAL OPERATOR < (VAR A, B: RMATRIX) LTMRMR: BOOLEAN;
BEGIN
  LTMRMR := FALSE;
  IF A <= B THEN LTMRMR := A <> B
END;

GLOBAL OPERATOR > (VAR A, B: RMATRIX) GTMRMR: BOOLEAN;
BEGIN
  GTMRMR := FALSE;
  IF A >= B THEN GTMRMR := A <> B
END;

{ ---- Signs --------------------------------------------------------------------------------- }

{ +v = v and -v, exactly. }
GLOBAL OPERATOR + (VAR v: RVECTOR) PLUSVR: RVECTOR[LBOUND(v)..UBOUND(v)];
BEGIN
  PLUSVR := v
END;

GLOBAL OPERATOR - (VAR v: RVECTOR) MINUSVR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MINUSVR[i] := -v[i]
END;

GLOBAL OPERATOR + (VAR A: RMATRIX) PLUSMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                  LBOUND(A, 2)..UBOUND(A, 2)];
BEGIN
  PLUSMR := A
END;

GLOBAL OPERATOR - (VAR A: RMATRIX) MINUSMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                   LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MINUSMR[i, j] := -A[i, j]
END;

{ ---- Scalar multiples ---------------------------------------------------------------------- }

{ r * v, v * r and v / r, element by element, each element one REAL operation rounded in the }
{ direction of the operator. A zero divisor and overflow are those of the REAL operation. }
GLOBAL OPERATOR * (r: REAL; VAR v: RVECTOR) MULRVR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULRVR[i] := r * v[i]
END;

GLOBAL OPERATOR *< (r: REAL; VAR v: RVECTOR) MULDOWNRVR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULDOWNRVR[i] := r *< v[i]
END;

GLOBAL OPERATOR *> (r: REAL; VAR v: RVECTOR) MULUPRVR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULUPRVR[i] := r *> v[i]
END;

GLOBAL OPERATOR * (VAR v: RVECTOR; r: REAL) MULVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULVRR[i] := v[i] * r
END;

GLOBAL OPERATOR *< (VAR v: RVECTOR; r: REAL) MULDOWNVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULDOWNVRR[i] := v[i] *< r
END;

GLOBAL OPERATOR *> (VAR v: RVECTOR; r: REAL) MULUPVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO MULUPVRR[i] := v[i] *> r
END;

GLOBAL OPERATOR / (VAR v: RVECTOR; r: REAL) DIVVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVVRR[i] := v[i] / r
END;

GLOBAL OPERATOR /< (VAR v: RVECTOR; r: REAL) DIVDOWNVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVDOWNVRR[i] := v[i] /< r
END;

GLOBAL OPERATOR /> (VAR v: RVECTOR; r: REAL) DIVUPVRR: RVECTOR[LBOUND(v)..UBOUND(v)];
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO DIVUPVRR[i] := v[i] /> r
END;

{ r * A, A * r and A / r, likewise. }
GLOBAL OPERATOR * (r: REAL; VAR A: RMATRIX) MULRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULRMR[i, j] := r * A[i, j]
END;

GLOBAL OPERATOR *< (r: REAL; VAR A: RMATRIX) MULDOWNRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                 LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULDOWNRMR[i, j] := r *< A[i, j]
END;

GLOBAL OPERATOR *> (r: REAL; VAR A: RMATRIX) MULUPRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                               LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULUPRMR[i, j] := r *> A[i, j]
END;

GLOBAL OPERATOR * (VAR A: RMATRIX; r: REAL) MULMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULMRR[i, j] := A[i, j] * r
END;

GLOBAL OPERATOR *< (VAR A: RMATRIX; r: REAL) MULDOWNMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                 LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULDOWNMRR[i, j] := A[i, j] *< r
END;

GLOBAL OPERATOR *> (VAR A: RMATRIX; r: REAL) MULUPMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                               LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO MULUPMRR[i, j] := A[i, j] *> r
END;

GLOBAL OPERATOR / (VAR A: RMATRIX; r: REAL) DIVMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVMRR[i, j] := A[i, j] / r
END;

GLOBAL OPERATOR /< (VAR A: RMATRIX; r: REAL) DIVDOWNMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                                 LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVDOWNMRR[i, j] := A[i, j] /< r
END;

GLOBAL OPERATOR /> (VAR A: RMATRIX; r: REAL) DIVUPMRR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                               LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO DIVUPMRR[i, j] := A[i, j] /> r
END;

{ ---- Sums and differences ------------------------------------------------------------------ }

{ a + b and a - b, element by element, each element rounded once in the operator's direction. }
{ The result has a's index range. }
GLOBAL OPERATOR + (VAR a, b: RVECTOR) ADDVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDVRVR[i] := a[i] + b[i + d]
END;

GLOBAL OPERATOR +< (VAR a, b: RVECTOR) ADDDOWNVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDDOWNVRVR[i] := a[i] +< b[i + d]
END;

GLOBAL OPERATOR +> (VAR a, b: RVECTOR) ADDUPVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO ADDUPVRVR[i] := a[i] +> b[i + d]
END;

GLOBAL OPERATOR - (VAR a, b: RVECTOR) SUBVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBVRVR[i] := a[i] - b[i + d]
END;

GLOBAL OPERATOR -< (VAR a, b: RVECTOR) SUBDOWNVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBDOWNVRVR[i] := a[i] -< b[i + d]
END;

GLOBAL OPERATOR -> (VAR a, b: RVECTOR) SUBUPVRVR: RVECTOR[LBOUND(a)..UBOUND(a)];
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  FOR i := LBOUND(a) TO UBOUND(a) DO SUBUPVRVR[i] := a[i] -> b[i + d]
END;

{ A + B and A - B, likewise; the result has A's index ranges. }
GLOBAL OPERATOR + (VAR A, B: RMATRIX) ADDMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                       LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDMRMR[i, j] := A[i, j] + B[i + di, j + dj]
END;

GLOBAL OPERATOR +< (VAR A, B: RMATRIX) ADDDOWNMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDDOWNMRMR[i, j] := A[i, j] +< B[i + di, j + dj]
END;

GLOBAL OPERATOR +> (VAR A, B: RMATRIX) ADDUPMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                          LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO ADDUPMRMR[i, j] := A[i, j] +> B[i + di, j + dj]
END;

GLOBAL OPERATOR - (VAR A, B: RMATRIX) SUBMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                       LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBMRMR[i, j] := A[i, j] - B[i + di, j + dj]
END;

GLOBAL OPERATOR -< (VAR A, B: RMATRIX) SUBDOWNMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBDOWNMRMR[i, j] := A[i, j] -< B[i + di, j + dj]
END;

GLOBAL OPERATOR -> (VAR A, B: RMATRIX) SUBUPMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                          LBOUND(A, 2)..UBOUND(A, 2)];
VAR i, j, di, dj: INTEGER;
BEGIN
  IF (UBOUND(A, 1) - LBOUND(A, 1) <> UBOUND(B, 1) - LBOUND(B, 1)) OR
     (UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 2) - LBOUND(B, 2)) THEN _MATH_ERROR(202);
  di := LBOUND(B, 1) - LBOUND(A, 1);
  dj := LBOUND(B, 2) - LBOUND(A, 2);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO SUBUPMRMR[i, j] := A[i, j] -> B[i + di, j + dj]
END;

{ ---- Products ------------------------------------------------------------------------------ }

{ The scalar product a * b, the sum of a[i] b[i + d] over a's index range, accumulated exactly }
{ and rounded once: to nearest, down or up. So a *< b <= a . b <= a *> b holds exactly, with }
{ no overflow on the way, and the two are equal or neighbours. Empty vectors give zero. }
GLOBAL OPERATOR * (VAR a, b: RVECTOR) MULVRVR: REAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULVRVR := #*(FOR i := LBOUND(a) TO UBOUND(a) SUM (a[i] * b[i + d]))
END;

GLOBAL OPERATOR *< (VAR a, b: RVECTOR) MULDOWNVRVR: REAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULDOWNVRVR := #<(FOR i := LBOUND(a) TO UBOUND(a) SUM (a[i] * b[i + d]))
END;

GLOBAL OPERATOR *> (VAR a, b: RVECTOR) MULUPVRVR: REAL;
VAR i, d: INTEGER;
BEGIN
  IF UBOUND(a) - LBOUND(a) <> UBOUND(b) - LBOUND(b) THEN _MATH_ERROR(201);
  d := LBOUND(b) - LBOUND(a);
  MULUPVRVR := #>(FOR i := LBOUND(a) TO UBOUND(a) SUM (a[i] * b[i + d]))
END;

{ A * x: element i is the scalar product of row i of A with x, each one exact sum rounded }
{ once. The result has A's row range. }
GLOBAL OPERATOR * (VAR A: RMATRIX; VAR x: RVECTOR) MULMRVR:
  RVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULMRVR[i] := A[i, *] * x
END;

GLOBAL OPERATOR *< (VAR A: RMATRIX; VAR x: RVECTOR) MULDOWNMRVR:
  RVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULDOWNMRVR[i] := A[i, *] *< x
END;

GLOBAL OPERATOR *> (VAR A: RMATRIX; VAR x: RVECTOR) MULUPMRVR:
  RVECTOR[LBOUND(A, 1)..UBOUND(A, 1)];
VAR i: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(x) - LBOUND(x) THEN _MATH_ERROR(203);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO MULUPMRVR[i] := A[i, *] *> x
END;

{ A * B: element (i, j) is the scalar product of row i of A with column j of B, each one exact }
{ sum rounded once. The result has A's rows and B's columns. }
GLOBAL OPERATOR * (VAR A, B: RMATRIX) MULMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                       LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULMRMR[i, j] := A[i, *] * B[*, j]
END;

GLOBAL OPERATOR *< (VAR A, B: RMATRIX) MULDOWNMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                            LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULDOWNMRMR[i, j] := A[i, *] *< B[*, j]
END;

GLOBAL OPERATOR *> (VAR A, B: RMATRIX) MULUPMRMR: RMATRIX[LBOUND(A, 1)..UBOUND(A, 1),
                                                          LBOUND(B, 2)..UBOUND(B, 2)];
VAR i, j: INTEGER;
BEGIN
  IF UBOUND(A, 2) - LBOUND(A, 2) <> UBOUND(B, 1) - LBOUND(B, 1) THEN _MATH_ERROR(204);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(B, 2) TO UBOUND(B, 2) DO MULUPMRMR[i, j] := A[i, *] *> B[*, j]
END;

{ ---- Input and output ---------------------------------------------------------------------- }

{ READ (f, v) reads the elements of v in index order, each a REAL rounded to nearest. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR v: RVECTOR);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO READ(f, v[i])
END;

{ READ (f, A) reads A row by row. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR A: RMATRIX);
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO READ(f, A[i, j])
END;

{ WRITE (f, v) ends the current line and writes each element on a line of its own, in the }
{ 23 columns of a whole REAL. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; VAR v: RVECTOR);
VAR i: INTEGER;
BEGIN
  WRITELN(f);
  FOR i := LBOUND(v) TO UBOUND(v) DO WRITELN(f, v[i])
END;

{ WRITE (f, A) does the same row by row, with an empty line after each row. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; A: RMATRIX);
VAR i, j: INTEGER;
BEGIN
  WRITELN(f);
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO BEGIN
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO WRITELN(f, A[i, j]);
    WRITELN(f)
  END
END;

{ Nothing to set up. }
BEGIN
END.
