PROGRAM QUADRET (INPUT, OUTPUT, DATAINPUT, DATAOUTPUT);
{ The demonstration of precise linear system solving. A person enters or generates a matrix A }
{ and, if wanted, a right-hand side b; the program encloses the solution of A x = b, or the }
{ inverse of A when there is no b, and lists the enclosures with the computing time, on the }
{ screen or in the file DATAOUTPUT. A square system is solved as it is; an overdetermined one }
{ (more rows than columns) in the least-squares sense; an underdetermined one for the solution }
{ of least Euclidean norm. }
{ }
{ Menu choices are read from INPUT. Entered matrices and vectors, the parameters of the Zielke }
{ matrix and the dimensions of an entered matrix are read from DATAINPUT; the dimensions of a }
{ generated matrix from INPUT. }
{ }
{ An option of "@" means that a new one must be asked for. Any other option that is left at the }
{ end of a pass is carried out at once in the next: that is how a generator letter typed inside }
{ the command loop of one matrix starts the next matrix. }

USE lss, mvi_ari, mv_ari, i_ari, demouse, timer;

CONST NEWOPTION = '@';

VAR DATAINPUT, DATAOUTPUT: TEXT;
    seed: REAL;                 { of the random matrices }
    option: CHAR;               { the command being carried out, or NEWOPTION }
    typed: BOOLEAN;             { the option was typed in this pass, not left by the last }
    atEnd: BOOLEAN;             { a dimension was looked for at the end of its file }
    k: INTEGER;                 { the larger dimension of the generated matrix }
    hconst: HCONSTTABLE;        { the Hilbert scaling factors }
    m, n: INTEGER;              { rows and columns of A }
    noA, nob: BOOLEAN;          { no data for A, no data for b }

{ ---- Screens ------------------------------------------------------------------------------- }

{ A new page with the title line of a screen. }
PROCEDURE TITLE (text: STRING);
BEGIN
  PAGE(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, text, '1.0', '--------')
END;

{ The explanation of the program and its main commands. }
PROCEDURE MAINSCREEN;
BEGIN
  TITLE('------------------ Precise linear System Solving ---------------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' This is a demonstration of precise linear system solving. For any system');
  WRITELN(OUTPUT, ' Ax=b (A: mxn-matrix, b: m-vector, x: n-vector) a solution is computed');
  WRITELN(OUTPUT, ' using a defect correction method. In the case m=n the system is treated as');
  WRITELN(OUTPUT, ' usual, if m>n a least squares solution is computed and if m<n the solution');
  WRITELN(OUTPUT, ' with minimal Euclidian norm is computed.');
  WRITELN(OUTPUT, ' The results are displayed rounded to enclosing intervals which are');
  WRITELN(OUTPUT, ' algorithmically verified to be correct.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, '   E  ENTER      - Enter matrix A');
  WRITELN(OUTPUT, '   N  NEW        - Enter new vector b');
  WRITELN(OUTPUT, '   B  BROWSE     - Browse input data');
  WRITELN(OUTPUT, '   I  INCLUSION  - Apply precise linear system solving ');
  WRITELN(OUTPUT, '   R  RANDOM     - Generate random matrix');
  WRITELN(OUTPUT, '   H  HILBERT    - Generate Hilbert matrix');
  WRITELN(OUTPUT, '   D  DEKKER     - Generate Boothroyd-Dekker matrix');
  WRITELN(OUTPUT, '   Z  ZIELKE     - Generate modified Zielke matrix');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, '   ?  HELP       - To show options menu                  ');
  WRITELN(OUTPUT, '   Q  QUIT       - To terminate precise linear system solving');
  WRITELN(OUTPUT)
END;

{ What a Hilbert matrix is and why its size is limited. }
PROCEDURE HILBERTSCREEN;
BEGIN
  TITLE('------ Precise linear System Solving ----- HILBERT matrix ------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' A Hilbert matrix will be generated. This matrix is multiplied with a');
  WRITELN(OUTPUT, ' proper constant to obtain exactly storable (integer) input data.');
  WRITELN(OUTPUT, ' This is necessary to preserve the characteristic of ill-conditioning that');
  WRITELN(OUTPUT, ' occurs in Hilbert matrices. The size of this constant limits the number of');
  WRITELN(OUTPUT, ' rows and columns to a maximum of 18.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ What a Boothroyd-Dekker matrix is and why its size is limited. }
PROCEDURE DEKKERSCREEN;
BEGIN
  TITLE('--- Precise linear System Solving - BOOTHROYD-DEKKER matrix -V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' A Boothroyd-Dekker matrix will be generated. This matrix has only');
  WRITELN(OUTPUT, ' integer entries and can be stored exacty only for dimensions which');
  WRITELN(OUTPUT, ' do not exceed ', 16 : 1, '.');
  WRITELN(OUTPUT, ' The number of rows and columns is therefore limited to ', 16 : 1, '.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ The form of a modified Zielke matrix. }
PROCEDURE ZIELKESCREEN;
BEGIN
  TITLE('------ Precise linear System Solving - modified ZIELKE matrix --V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' A modified Zielke matrix will be generated. It has the form :');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, '  |  a . . . a  |     |  b b b . . . b b 0  |     |  c          |');
  WRITELN(OUTPUT, '  |  a . . . a  |     |  b b       b b 0 0  |     |   c         |');
  WRITELN(OUTPUT, '  |  .       .  |     |  b       . . 0 0 0  |     |    .        |');
  WRITELN(OUTPUT, '  |  .       .  |     |  .     . . . .   .  |     |     .       |');
  WRITELN(OUTPUT, '  |  .       .  |  +  |  .   . . . .     .  |  +  |      .      |');
  WRITELN(OUTPUT, '  |  .       .  |     |  . b . . .       .  |     |       .     |');
  WRITELN(OUTPUT, '  |  .       .  |     |  b b 0 .         0  |     |        .    |');
  WRITELN(OUTPUT, '  |  a . . . a  |     |  b 0 0         0 0  |     |         c   |');
  WRITELN(OUTPUT, '  |  a . . . a  |     |  0 0 0 . . . 0 0 -b |     |          c  |');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ The announcement of a random matrix. }
PROCEDURE RANDOMSCREEN;
BEGIN
  TITLE('------ Precise linear System Solving  -- RANDOM matrix ---------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' A random symmetric matrix will be generated.');
  WRITELN(OUTPUT, ' It can be displayed in browse mode.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ How an entered matrix is laid out in DATAINPUT. }
PROCEDURE ENTERSCREEN;
BEGIN
  TITLE('------- Precise linear System Solving  -------- ENTER A --------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' Enter the number m of rows and the number n of columns of the mxn-matrix');
  WRITELN(OUTPUT, ' A and then the entries of the matrix row by row as real numbers.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ How a right-hand side of n components is entered. }
PROCEDURE ENTERRIGHTHANDSCREEN (n: INTEGER);
BEGIN
  TITLE('------- Precise linear System Solving --------- ENTER b --------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, ' Enter the ', n : 1, ' components of the vector b as real numbers.');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ The commands of the result menu. }
PROCEDURE INCLUSIONSCREEN;
BEGIN
  TITLE('--------- Precise linear System Solving ------ INCLUSION -------V');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, '   B  BROWSE     - Browse inclusions of the solution');
  WRITELN(OUTPUT, '   D  DATAFILE   - Direct output to additional outputfile');
  WRITELN(OUTPUT, '   S  SCREEN     - Direct output to screen ');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT, '   ?  HELP       - To show options menu ');
  WRITELN(OUTPUT, '   Q  QUIT       - To terminate inclusion ');
  WRITELN(OUTPUT);
  WRITELN(OUTPUT)
END;

{ ---- Listings of REAL data ----------------------------------------------------------------- }

{ The elements of v, four to a line. }
PROCEDURE RVWRITE (VAR f: TEXT; v: RVECTOR);
VAR i: INTEGER;
BEGIN
  FOR i := LBOUND(v) TO UBOUND(v) DO BEGIN
    WRITE(f, v[i]);
    IF i MOD 4 = 0 THEN WRITELN(f)
  END;
  WRITELN(f)
END;

{ The rows of A, each four elements to a line and ended by a line of its own. }
PROCEDURE RMWRITE (VAR f: TEXT; VAR A: RMATRIX);
VAR i, j: INTEGER;
BEGIN
  FOR i := LBOUND(A, 1) TO UBOUND(A, 1) DO BEGIN
    FOR j := LBOUND(A, 2) TO UBOUND(A, 2) DO BEGIN
      WRITE(f, A[i, j]);
      IF j MOD 4 = 0 THEN WRITELN(f)
    END;
    WRITELN(f)
  END
END;

{ ---- Reading data -------------------------------------------------------------------------- }

{ Reads the dimensions m and n from f, taking a negative one for its absolute value. A Hilbert }
{ matrix may have at most 21 rows and columns and a Boothroyd-Dekker matrix 16, beyond which }
{ their elements are no longer exact REALs; larger dimensions are asked for again. So is a }
{ dimension 0, for which there is no matrix. }
PROCEDURE DIMREAD (VAR f: TEXT);
VAR limit: INTEGER;

  { m and n from the next two numbers of f. }
  PROCEDURE READPAIR;
  BEGIN
    GETINPUT(f, OUTPUT, ['-', '0' .. '9'], TRUE, TRUE, atEnd);
    READ(f, m);
    GETINPUT(f, OUTPUT, ['-', '0' .. '9'], TRUE, TRUE, atEnd);
    READ(f, n)
  END;

  { Whether m and n need to be asked for again; if so, says why. }
  FUNCTION REFUSED: BOOLEAN;
  BEGIN
    REFUSED := TRUE;
    IF (option IN ['H', 'D']) AND ((ABS(m) > limit) OR (ABS(n) > limit)) THEN
      IF option = 'H' THEN
        WRITELN(OUTPUT, 'For Hilbert the dimensions must not exceed 1.. ', limit : 1)
      ELSE WRITELN(OUTPUT, 'For Boothroyd-Dekker the dimensions must not exceed 1.. ', limit : 1)
    ELSE IF (m = 0) OR (n = 0) THEN WRITELN(OUTPUT, 'The dimensions must not be 0')
    ELSE REFUSED := FALSE
  END;

BEGIN
  IF option = 'D' THEN limit := 16 ELSE limit := 21;
  WRITELN(OUTPUT, 'Enter the numbers m of rows and n of columns of the matrix A');
  IF EOLN(f) THEN READLN(f);
  READPAIR;
  WHILE REFUSED DO BEGIN
    WRITELN(OUTPUT, 'Please enter dimensions ');
    READLN(f);
    READPAIR
  END;
  m := ABS(m);
  n := ABS(n)
END;

{ Reads one REAL from f, passing over blanks and line ends before it. Any other character that }
{ cannot begin a number is refused with a warning and passed over. At the end of f the read }
{ stops the program with the run-time library's file error. }
PROCEDURE R_READ (VAR f: TEXT; VAR r: REAL);
BEGIN
  REPEAT
    WHILE (f^ = ' ') AND NOT EOF(f) DO GET(f);
    IF NOT EOF(f) THEN
      IF NOT (f^ IN ['+', '-', '0' .. '9']) THEN BEGIN
        WRITELN(OUTPUT, 'WARNING: Illegal character. Skipped');
        GET(f)
      END
  UNTIL EOF(f) OR (f^ IN ['+', '-', '0' .. '9']);
  READ(f, r)
END;

{ The binomial coefficient n over k, as a REAL. }
FUNCTION OV (n, k: INTEGER): REAL;
VAR r: REAL;
    i: INTEGER;
BEGIN
  IF k > n DIV 2 THEN k := n - k;
  r := 1.0;
  FOR i := 1 TO k DO r := r * (n - i + 1) / i;
  OV := r
END;

{ ---- The command loop of one matrix -------------------------------------------------------- }

{ Holds the data of one m x n matrix A, with its right-hand side b and the enclosures of the }
{ solution and of the inverse, and carries out the commands on them until a new matrix is asked }
{ for or the program is to end. option comes in as the generator letter that has just asked for }
{ the dimensions, and goes back as the letter that ends the loop. }
PROCEDURE MAIN (m, n: INTEGER; VAR option: CHAR);
VAR A: RMATRIX[1 .. m, 1 .. n];
    b: RVECTOR[1 .. m];
    x: IVECTOR[1 .. n];         { the enclosure of the solution }
    Ainv: IMATRIX[1 .. n, 1 .. m]; { the enclosure of the inverse or pseudo-inverse }
    err: INTEGER;               { of the last computation }
    time: INTEGER;              { of the last computation, in milliseconds }
    toScreen: BOOLEAN;          { listings go to OUTPUT, not to DATAOUTPUT }
    computed: BOOLEAN;          { the enclosure for the present data is at hand }

  { Fills A as kind says, from f where it is entered. }
  PROCEDURE MATRIXGENERIERUNG (kind: CHAR; VAR f: TEXT);
  VAR i, j: INTEGER;
      alpha, beta, gamma, delta: REAL;
  BEGIN
    IF m >= n THEN k := m ELSE k := n;
    CASE kind OF
      'E': BEGIN
        WRITELN(OUTPUT, 'Enter the matrix row by row');
        FOR i := 1 TO m DO BEGIN
          IF EOLN(f) THEN READLN(f);
          FOR j := 1 TO n DO R_READ(f, A[i, j]);
          WHILE (f^ = ' ') AND NOT EOLN(f) DO GET(f)
        END
      END;
      'R':
        FOR i := 1 TO m DO
          FOR j := 1 TO n DO A[i, j] := 2 * RANDOM(seed) - 1;
      'D':
        { the elements are integers, and exact as long as k <= 16 }
        FOR i := 1 TO m DO
          FOR j := 1 TO n DO
            A[i, j] := OV(k + i - 1, i - 1) * OV(k - 1, k - j) * k / (i + j - 1);
      'H':
        { hconst[k] is a multiple of every denominator, so that each element is an integer }
        FOR i := 1 TO m DO
          FOR j := 1 TO n DO A[i, j] := hconst[k] / (i + j - 1);
      'Z': BEGIN
        WRITELN(OUTPUT, 'No check is done to see if the matrix can be computed',
                ' without rounding errors.');
        WRITELN(OUTPUT, 'Enter values for a,b and c :');
        IF EOLN(f) THEN READLN(f);
        R_READ(f, alpha);
        R_READ(f, beta);
        R_READ(f, gamma);
        FOR i := 1 TO m DO
          FOR j := 1 TO n DO BEGIN
            IF i = j THEN delta := 1.0 ELSE delta := 0.0;
            IF i + j <= k THEN A[i, j] := (alpha + beta) + gamma * delta
            ELSE A[i, j] := alpha + gamma * delta
          END;
        IF m = n THEN A[m, m] := (alpha - beta) + gamma
      END
    END;
    WRITELN(OUTPUT);
    WRITELN(OUTPUT, 'Generated system can be displayed in browse mode');
    WRITELN(OUTPUT)
  END;

  { Reads the m components of b from f. }
  PROCEDURE VECTORGENERIERUNG (VAR f: TEXT);
  VAR i: INTEGER;
  BEGIN
    WRITELN(OUTPUT, 'Enter the ', m : 1, ' components of the vector b');
    FOR i := 1 TO m DO BEGIN
      IF EOLN(f) THEN READLN(f);
      R_READ(f, b[i]);
      WHILE (f^ = ' ') AND NOT EOLN(f) DO GET(f)
    END;
    WRITELN(OUTPUT);
    WRITELN(OUTPUT, 'Generated system can be displayed in browse mode');
    WRITELN(OUTPUT)
  END;

  { Lists the enclosure v of the solution on f, with the computing time. }
  PROCEDURE AUS (VAR v: IVECTOR; VAR f: TEXT);
  VAR i: INTEGER;
  BEGIN
    WRITELN(f);
    WRITELN(f);
    IF v[LBOUND(v)].INF <= v[LBOUND(v)].SUP THEN WRITE(f, '     Inclusion of the solution:');
    WRITELN(f);
    WRITELN(f);
    FOR i := LBOUND(v) TO UBOUND(v) DO BEGIN
      WRITE(f, i : 3, '     ');
      WRITE(f, v[i]);
      WRITELN(f)
    END;
    WRITELN(f);
    WRITELN(f, 'Time : ', time : 1, ' msec');
    WRITELN(f)
  END;

  { Lists the enclosure M of the inverse on f row by row, with the computing time. }
  PROCEDURE AUS (VAR M: IMATRIX; VAR f: TEXT);
  VAR i, j: INTEGER;
  BEGIN
    WRITELN(f);
    WRITELN(f);
    IF M[LBOUND(M, 1), LBOUND(M, 2)].INF <= M[LBOUND(M, 1), LBOUND(M, 2)].SUP THEN
      WRITE(f, '     Inclusion of the inverse matrix:');
    WRITELN(f);
    WRITELN(f);
    FOR i := LBOUND(M, 1) TO UBOUND(M, 1) DO BEGIN
      WRITELN(f);
      WRITELN(f, 'Row ', i : 3, '     ');
      FOR j := LBOUND(M, 2) TO UBOUND(M, 2) DO BEGIN
        WRITE(f, j : 3, '     ');
        WRITE(f, M[i, j]);
        WRITELN(f)
      END
    END;
    WRITELN(f);
    WRITELN(f, 'Time : ', time : 1, ' msec');
    WRITELN(f)
  END;

  { Tells that the last computation found no enclosure, and why. }
  PROCEDURE FAILURE (what: STRING);
  BEGIN
    WRITELN(OUTPUT, what);
    WRITELN(OUTPUT, ' The problem is extremely ill-conditioned.');
    WRITELN(OUTPUT, ' ( Errorcode = ', err : 3, ' )')
  END;

  { Tells that a listing holds verified results. }
  PROCEDURE VERIFIED;
  BEGIN
    WRITELN(OUTPUT, ' Additionally the correctness', ' of the displayed results has been');
    WRITELN(OUTPUT, ' verified by the algorithm.')
  END;

  { Reads the next command of the result menu into suboption, and carries out those that only }
  { show the menu or choose where listings go. }
  PROCEDURE ENTERSUBOPTION (VAR suboption: CHAR);
  BEGIN
    suboption := NEWOPTION;
    IF toScreen THEN WRITELN(OUTPUT, 'Output is directed to screen')
    ELSE WRITELN(OUTPUT, 'Output is directed to additional outputfile');
    ENTEROPTION(INPUT, OUTPUT, suboption, ['B', 'D', 'S', '?', 'Q'], typed);
    CASE suboption OF
      '?': INCLUSIONSCREEN;
      'D': toScreen := FALSE;
      'S': toScreen := TRUE;
      'B', 'Q':
    END
  END;

  { Two line ends where the listings go. }
  PROCEDURE SEPARATE;
  BEGIN
    IF toScreen THEN BEGIN
      WRITELN(OUTPUT);
      WRITELN(OUTPUT)
    END
    ELSE BEGIN
      WRITELN(DATAOUTPUT);
      WRITELN(DATAOUTPUT)
    END
  END;

  { Shows that a computation is running, and times it from here. }
  PROCEDURE BUSY;
  BEGIN
    INCLUSIONSCREEN;
    WRITELN(OUTPUT);
    WRITELN(OUTPUT);
    WRITELN(OUTPUT);
    WRITELN(OUTPUT, ' B U S Y   :  A solution is computed');
    WRITELN(OUTPUT, '---------  ');
    WRITELN(OUTPUT);
    WRITELN(OUTPUT);
    WRITELN(OUTPUT);
    INIT_TIMER
  END;

  { Encloses the solution of A x = b, unless that is done already, and offers the result menu. }
  PROCEDURE LSS_EINSCHLIESSUNG;
  VAR suboption: CHAR;
  BEGIN
    toScreen := TRUE;
    IF NOT computed THEN BEGIN
      BUSY;
      LSS(A, b, x, err);
      time := GET_TIMER;
      computed := err = 0
    END;
    INCLUSIONSCREEN;
    REPEAT
      ENTERSUBOPTION(suboption);
      IF suboption = 'B' THEN
        IF computed THEN BEGIN
          IF toScreen THEN AUS(x, OUTPUT) ELSE AUS(x, DATAOUTPUT);
          VERIFIED
        END
        ELSE FAILURE(' Linear system solving failed.');
      SEPARATE
    UNTIL suboption = 'Q'
  END;

  { Encloses the inverse of A, or its pseudo-inverse when A is not square, unless that is done }
  { already, and offers the result menu. }
  PROCEDURE INV_EINSCHLIESSUNG;
  VAR suboption: CHAR;
  BEGIN
    toScreen := TRUE;
    IF NOT computed THEN BEGIN
      BUSY;
      INV(A, Ainv, err);
      time := GET_TIMER;
      computed := err = 0
    END;
    INCLUSIONSCREEN;
    REPEAT
      ENTERSUBOPTION(suboption);
      IF suboption = 'B' THEN
        IF computed THEN BEGIN
          IF toScreen THEN AUS(Ainv, OUTPUT) ELSE AUS(Ainv, DATAOUTPUT);
          VERIFIED
        END
        ELSE FAILURE(' Matrix inversion failed.');
      SEPARATE
    UNTIL suboption = 'Q'
  END;

BEGIN
  { a reversed interval, which no enclosure is, marks that nothing has been computed }
  x[1].INF := 1.0;
  x[1].SUP := 0.0;
  Ainv[1, 1].INF := 1.0;
  Ainv[1, 1].SUP := 0.0;
  computed := FALSE;
  noA := TRUE;
  nob := TRUE;
  REPEAT
    WRITELN(OUTPUT);
    ENTEROPTION(INPUT, OUTPUT, option, ['D', 'N', 'E', 'B', 'I', 'R', 'H', 'Z', '?', 'Q'], typed);
    CASE option OF
      '?': MAINSCREEN;
      'B': BEGIN
        IF noA THEN WRITELN(OUTPUT, 'No data for matrix A') ELSE WRITE(OUTPUT, A);
        WRITELN(OUTPUT);
        IF nob THEN WRITELN(OUTPUT, 'No data for vector b') ELSE WRITE(OUTPUT, b);
        WRITELN(OUTPUT)
      END;
      'D', 'E', 'H', 'R', 'Z':
        { a letter typed here is left for the main loop, which starts a new matrix with it }
        IF NOT typed THEN BEGIN
          MATRIXGENERIERUNG(option, DATAINPUT);
          option := NEWOPTION;
          computed := FALSE;
          noA := FALSE
        END;
      'I':
        IF noA THEN WRITELN(OUTPUT, 'No data for matrix A')
        ELSE BEGIN
          IF nob THEN INV_EINSCHLIESSUNG ELSE LSS_EINSCHLIESSUNG;
          MAINSCREEN
        END;
      'N': BEGIN
        VECTORGENERIERUNG(DATAINPUT);
        computed := FALSE;
        nob := FALSE
      END;
      'Q':
    END;
    IF NOT (option IN ['D', 'Q', 'E', 'R', 'H', 'Z']) THEN option := NEWOPTION
  UNTIL option IN ['D', 'Q', 'E', 'R', 'H', 'Z']
END;

{ ---- The main loop ------------------------------------------------------------------------- }

{ Shows the main screen, then carries out options until Q: a generator letter shows its screen, }
{ reads the dimensions and starts the command loop of a new matrix. }
BEGIN
  seed := 0.625813;
  BESETZE_HCONST(hconst);
  REWRITE(DATAOUTPUT);
  RESET(DATAINPUT);
  option := '?';
  REPEAT
    WRITELN(OUTPUT);
    ENTEROPTION(INPUT, OUTPUT, option, ['D', 'N', 'E', 'B', 'I', 'R', 'H', 'Z', '?', 'Q'], typed);
    CASE option OF
      'E': BEGIN ENTERSCREEN; DIMREAD(DATAINPUT); MAIN(m, n, option) END;
      'R': BEGIN RANDOMSCREEN; DIMREAD(INPUT); MAIN(m, n, option) END;
      'H': BEGIN HILBERTSCREEN; DIMREAD(INPUT); MAIN(m, n, option) END;
      'D': BEGIN DEKKERSCREEN; DIMREAD(INPUT); MAIN(m, n, option) END;
      'Z': BEGIN ZIELKESCREEN; DIMREAD(INPUT); MAIN(m, n, option) END;
      '?': MAINSCREEN;
      'B', 'I', 'N': WRITELN(OUTPUT, 'ERROR: No data');
      'Q':
    END;
    IF NOT (option IN ['D', 'Q', 'E', 'R', 'H', 'Z']) THEN option := NEWOPTION
  UNTIL option = 'Q'
END.
