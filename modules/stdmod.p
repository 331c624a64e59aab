MODULE stdmod;
{ The standard module. Every program and every other module uses it without naming it: its }
{ interface binds the REAL literals, the arithmetic and the comparisons of REALs in three }
{ roundings, the text READ and WRITE of single items and the library functions to the run-time }
{ library, and adds the operators that mix INTEGER and REAL operands. }
{ }
{ Every REAL operation below gives the exact result rounded once: to nearest, unless its symbol }
{ ends in < (toward minus infinity) or > (toward plus infinity). An invalid operation or a }
{ division by zero always traps; overflow, underflow and an inexact result trap while their }
{ class is enabled. }

{ ---- REAL literals ------------------------------------------------------------------------- }

{ Every REAL literal of a unit that uses this module is converted from its text at run time: }
{ the value is the REAL nearest to the decimal number the literal writes. }
REALCONSTANTCONVERSION realliteral;
FUNCTION realliteral (text: CHAR): REAL; EXTERNAL 'r_cnst';

{ ---- Assignment, arithmetic and comparison of REALs ---------------------------------------- }

{ target := value, bit for bit. }
GLOBAL OPERATOR := (VAR target: REAL; value: REAL); EXTERNAL 'r_ass';

{ a + b, a - b, a * b and a / b, rounded to nearest. }
GLOBAL OPERATOR + (a, b: REAL) plus: REAL; EXTERNAL 'r_addn';
GLOBAL OPERATOR - (a, b: REAL) minus: REAL; EXTERNAL 'r_subn';
GLOBAL OPERATOR * (a, b: REAL) times: REAL; EXTERNAL 'r_muln';
GLOBAL OPERATOR / (a, b: REAL) over: REAL; EXTERNAL 'r_divn';

{ The same, rounded toward minus infinity: never above the exact result. }
GLOBAL OPERATOR +< (a, b: REAL) plusdown: REAL; EXTERNAL 'r_addd';
GLOBAL OPERATOR -< (a, b: REAL) minusdown: REAL; EXTERNAL 'r_subd';
GLOBAL OPERATOR *< (a, b: REAL) timesdown: REAL; EXTERNAL 'r_muld';
GLOBAL OPERATOR /< (a, b: REAL) overdown: REAL; EXTERNAL 'r_divd';

{ The same, rounded toward plus infinity: never below the exact result. }
GLOBAL OPERATOR +> (a, b: REAL) plusup: REAL; EXTERNAL 'r_addu';
GLOBAL OPERATOR -> (a, b: REAL) minusup: REAL; EXTERNAL 'r_subu';
GLOBAL OPERATOR *> (a, b: REAL) timesup: REAL; EXTERNAL 'r_mulu';
GLOBAL OPERATOR /> (a, b: REAL) overup: REAL; EXTERNAL 'r_divu';

{ -x: x with its sign bit turned over, exact. }
GLOBAL OPERATOR - (x: REAL) negated: REAL; EXTERNAL 'r_umin';

{ The relations of the REALs as numbers: +0 equals -0. A NaN equals itself and is neither below }
{ nor above anything; asking whether it is raises an invalid operation while that class is }
{ enabled. }
GLOBAL OPERATOR = (a, b: REAL) equal: BOOLEAN; EXTERNAL 'r_eq';
GLOBAL OPERATOR <> (a, b: REAL) unequal: BOOLEAN; EXTERNAL 'r_ne';
GLOBAL OPERATOR < (a, b: REAL) less: BOOLEAN; EXTERNAL 'r_lt';
GLOBAL OPERATOR <= (a, b: REAL) atmost: BOOLEAN; EXTERNAL 'r_le';
GLOBAL OPERATOR > (a, b: REAL) greater: BOOLEAN; EXTERNAL 'r_gt';
GLOBAL OPERATOR >= (a, b: REAL) atleast: BOOLEAN; EXTERNAL 'r_ge';

{ ---- INTEGER and REAL mixed ---------------------------------------------------------------- }

{ The REAL equal to i; every INTEGER has one, so this is exact. }
FUNCTION float (i: INTEGER): REAL; EXTERNAL 'r_flot';

{ A REAL variable receives an INTEGER exactly. }
GLOBAL OPERATOR := (VAR target: REAL; value: INTEGER);
BEGIN
  target := float(value)
END;

{ The quotient of two INTEGERs as a REAL: i / j is the REAL nearest to the exact quotient. }
GLOBAL OPERATOR / (i, j: INTEGER) R: REAL;
BEGIN
  R := float(i) / float(j)
END;

{ The operators on an INTEGER and a REAL. The INTEGER is converted exactly, so each result is }
{ the exact result rounded once to nearest. In the names, N stands for the INTEGER operand and }
{ R for the REAL one, in the order in which they are written. }
GLOBAL OPERATOR + (i: INTEGER; x: REAL) NRADD: REAL;
BEGIN
  NRADD := float(i) + x
END;

GLOBAL OPERATOR + (x: REAL; i: INTEGER) RNADD: REAL;
BEGIN
  RNADD := x + float(i)
END;

GLOBAL OPERATOR - (i: INTEGER; x: REAL) NRSUB: REAL;
BEGIN
  NRSUB := float(i) - x
END;

GLOBAL OPERATOR - (x: REAL; i: INTEGER) RNSUB: REAL;
BEGIN
  RNSUB := x - float(i)
END;

GLOBAL OPERATOR * (i: INTEGER; x: REAL) NRMUL: REAL;
BEGIN
  NRMUL := float(i) * x
END;

GLOBAL OPERATOR * (x: REAL; i: INTEGER) RNMUL: REAL;
BEGIN
  RNMUL := x * float(i)
END;

GLOBAL OPERATOR / (i: INTEGER; x: REAL) NRDIV: REAL;
BEGIN
  NRDIV := float(i) / x
END;

GLOBAL OPERATOR / (x: REAL; i: INTEGER) RNDIV: REAL;
BEGIN
  RNDIV := x / float(i)
END;

{ The relations between an INTEGER and a REAL compare the numbers exactly. }
GLOBAL OPERATOR = (i: INTEGER; x: REAL) NREQ: BOOLEAN;
BEGIN
  NREQ := float(i) = x
END;

GLOBAL OPERATOR = (x: REAL; i: INTEGER) RNEQ: BOOLEAN;
BEGIN
  RNEQ := x = float(i)
END;

GLOBAL OPERATOR <> (i: INTEGER; x: REAL) NRNE: BOOLEAN;
BEGIN
  NRNE := float(i) <> x
END;

GLOBAL OPERATOR <> (x: REAL; i: INTEGER) RNNE: BOOLEAN;
BEGIN
  RNNE := x <> float(i)
END;

GLOBAL OPERATOR < (i: INTEGER; x: REAL) NRLT: BOOLEAN;
BEGIN
  NRLT := float(i) < x
END;

GLOBAL OPERATOR < (x: REAL; i: INTEGER) RNLT: BOOLEAN;
BEGIN
  RNLT := x < float(i)
END;

GLOBAL OPERATOR <= (i: INTEGER; x: REAL) NRLE: BOOLEAN;
BEGIN
  NRLE := float(i) <= x
END;

GLOBAL OPERATOR <= (x: REAL; i: INTEGER) RNLE: BOOLEAN;
BEGIN
  RNLE := x <= float(i)
END;

GLOBAL OPERATOR > (i: INTEGER; x: REAL) NRGT: BOOLEAN;
BEGIN
  NRGT := float(i) > x
END;

GLOBAL OPERATOR > (x: REAL; i: INTEGER) RNGT: BOOLEAN;
BEGIN
  RNGT := x > float(i)
END;

GLOBAL OPERATOR >= (i: INTEGER; x: REAL) NRGE: BOOLEAN;
BEGIN
  NRGE := float(i) >= x
END;

GLOBAL OPERATOR >= (x: REAL; i: INTEGER) RNGE: BOOLEAN;
BEGIN
  RNGE := x >= float(i)
END;

{ ---- INTEGER routines ---------------------------------------------------------------------- }

{ i DIV j: the quotient truncated toward zero. j = 0 traps; -2147483648 DIV -1 wraps to }
{ -2147483648 like the other INTEGER operations. }
GLOBAL OPERATOR DIV (i, j: INTEGER) quotient: INTEGER; EXTERNAL 'a_div_';

{ i MOD j: the remainder in 0 .. j - 1, also for a negative i; j <= 0 traps. }
GLOBAL OPERATOR MOD (i, j: INTEGER) remainder: INTEGER; EXTERNAL 'a_mod_';

{ |i|. ABS(-2147483648) has no INTEGER value and traps. }
GLOBAL FUNCTION ABS (i: INTEGER): INTEGER; EXTERNAL 'a_abs_';

{ i * i, which wraps like every INTEGER product. }
GLOBAL FUNCTION SQR (i: INTEGER): INTEGER;
BEGIN
  SQR := i * i
END;

{ ---- Functions of a REAL ------------------------------------------------------------------- }

{ |x|, exact; a NaN traps. }
GLOBAL FUNCTION ABS (x: REAL): REAL; EXTERNAL 'r_abs';

{ x * x, rounded to nearest. }
GLOBAL FUNCTION SQR (x: REAL): REAL;
BEGIN
  SQR := x * x
END;

{ -1, 0 or 1 as x is below, at or above zero; both zeros give 0. }
GLOBAL FUNCTION SIGN (x: REAL): INTEGER; EXTERNAL 'r_sign';

{ x without its fraction, toward zero, and x rounded to the nearest INTEGER with halves away }
{ from zero. A value outside the INTEGER range traps. }
GLOBAL FUNCTION TRUNC (x: REAL): INTEGER; EXTERNAL 'r_trun';
GLOBAL FUNCTION ROUND (x: REAL): INTEGER; EXTERNAL 'r_rond';

{ The REALs next below and next above x, passing over the denormal numbers: PRED of the smallest }
{ positive normal number is 0. }
GLOBAL FUNCTION PRED (x: REAL): REAL; EXTERNAL 'r_pred';
GLOBAL FUNCTION SUCC (x: REAL): REAL; EXTERNAL 'r_succ';

{ A finite REAL x other than 0 is MANT(x) times 2 to the power EXPO(x), with }
{ 1 <= ABS(MANT(x)) < 2, so that COMP(MANT(x), EXPO(x)) = x. COMP(m, e) takes such a mantissa }
{ m, or a zero, and gives m times 2 to the power e, exactly wherever the result is a normal }
{ REAL. EXPO(0) and MANT(0) are 0. }
GLOBAL FUNCTION EXPO (x: REAL): INTEGER; EXTERNAL 'r_expo';
GLOBAL FUNCTION MANT (x: REAL): REAL; EXTERNAL 'r_mant';
GLOBAL FUNCTION COMP (m: REAL; e: INTEGER): REAL; EXTERNAL 'r_comp';

{ The elementary functions, as the C library approximates them. Their results are not }
{ enclosures: they may miss the true value in the last bits, in either direction, and nothing }
{ here proves them. An argument outside the domain (SQRT of a negative number, LN of a number }
{ at or below zero) is an invalid operation and traps; a result too large for a REAL is an }
{ overflow. }
GLOBAL FUNCTION SQRT (x: REAL): REAL; EXTERNAL 'r_sqrt';
GLOBAL FUNCTION SIN (x: REAL): REAL; EXTERNAL 'r_sin';
GLOBAL FUNCTION COS (x: REAL): REAL; EXTERNAL 'r_cos';
GLOBAL FUNCTION ARCTAN (x: REAL): REAL; EXTERNAL 'r_atan';
GLOBAL FUNCTION EXP (x: REAL): REAL; EXTERNAL 'r_exp';
GLOBAL FUNCTION LN (x: REAL): REAL; EXTERNAL 'r_log';

{ ---- DOTPRECISION -------------------------------------------------------------------------- }

{ target := value, exactly: an accumulator holds every sum of products of REALs without error. }
GLOBAL OPERATOR := (VAR target: DOTPRECISION; value: DOTPRECISION); EXTERNAL 'd_asgn';

{ -1, 0 or 1 as the exact value held is below, at or above zero. }
GLOBAL FUNCTION SIGN (d: DOTPRECISION): INTEGER; EXTERNAL 'd_sign';

{ ---- Strings ------------------------------------------------------------------------------- }

{ The current length of s, and the most it can hold: its declared maximum, or 65535. }
GLOBAL FUNCTION LENGTH (s: STRING): INTEGER; EXTERNAL 's_lnth';
GLOBAL FUNCTION MAXLENGTH (s: STRING): INTEGER; EXTERNAL 's_mxln';

{ Where part first begins in s, counting from 1; 0 when it does not occur or is empty. }
GLOBAL FUNCTION POS (part, s: STRING): INTEGER; EXTERNAL 's_pos';

{ The count characters of s from position start on, fewer where s ends before. A start below 1 }
{ or a negative count traps. }
GLOBAL FUNCTION SUBSTRING (s: STRING; start, count: INTEGER): STRING; EXTERNAL 's_subs';

{ The number at the start of a string, and the characters after it in rest. }
FUNCTION integervalue (s: STRING; VAR rest: STRING): INTEGER; EXTERNAL 'a_sval';
FUNCTION realvalue (s: STRING; rounding: INTEGER; VAR rest: STRING): REAL; EXTERNAL 'r_sval';

{ The INTEGER written at the start of s, after blanks; what follows it is passed over. Text that }
{ is no number traps, and so does a number beyond the INTEGER range. }
GLOBAL FUNCTION IVAL (s: STRING): INTEGER;
VAR rest: STRING;
BEGIN
  IVAL := integervalue(s, rest)
END;

{ The REAL nearest to the number written at the start of s; rest receives the characters after }
{ it. Text that is no number, an empty s among it, traps and gives 0. }
GLOBAL FUNCTION RVAL (s: STRING; VAR rest: STRING): REAL;
BEGIN
  RVAL := realvalue(s, 0, rest)
END;

{ The same, passing over what follows the number. }
GLOBAL FUNCTION RVAL (s: STRING): REAL;
VAR rest: STRING;
BEGIN
  RVAL := realvalue(s, 0, rest)
END;

{ The same, rounded toward minus infinity for a negative rounding, to nearest for 0 and toward }
{ plus infinity for a positive one. }
GLOBAL FUNCTION RVAL (s: STRING; rounding: INTEGER): REAL;
VAR rest: STRING;
BEGIN
  RVAL := realvalue(s, rounding, rest)
END;

{ The text of a number, as WRITE would put it in a field of the given width. }
FUNCTION integerimage (i, width: INTEGER): STRING; EXTERNAL 's_intg';
FUNCTION realimage (x: REAL; width, digits, rounding: INTEGER): STRING; EXTERNAL 's_real';

{ The digits of i, with "-" before a negative one and nothing else. }
GLOBAL FUNCTION IMAGE (i: INTEGER): STRING;
BEGIN
  IMAGE := integerimage(i, 0)
END;

{ x with d digits after the point, rounded to nearest, right-justified in w characters or as }
{ long as it needs; with d = 0 in the form with an exponent, w characters wide. A width of 0 or }
{ less means 22. }
GLOBAL FUNCTION IMAGE (x: REAL; w, d: INTEGER): STRING;
BEGIN
  IMAGE := realimage(x, w, d, 0)
END;

{ x in w characters in the form with an exponent, rounded to nearest. }
GLOBAL FUNCTION IMAGE (x: REAL; w: INTEGER): STRING;
BEGIN
  IMAGE := realimage(x, w, 0, 0)
END;

{ x in 22 characters in the form with an exponent, rounded to nearest. }
GLOBAL FUNCTION IMAGE (x: REAL): STRING;
BEGIN
  IMAGE := realimage(x, 0, 0, 0)
END;

{ ---- Text input ---------------------------------------------------------------------------- }

{ READ (f, c): the next character of f; the end of a line reads as a blank. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR c: CHAR); EXTERNAL 'f_rdh1';

{ READ (f, i): the INTEGER that follows in f, after blanks, tabs and line ends. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR i: INTEGER); EXTERNAL 'f_rdi1';

{ READ (f, x) and READ (f, x : rounding): the number that follows in f, after blanks, tabs and }
{ line ends, converted exactly and rounded once: to nearest, or toward minus infinity for a }
{ negative rounding and toward plus infinity for a positive one. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR x: REAL); EXTERNAL 'f_rdr1';
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR x: REAL; rounding: INTEGER); EXTERNAL 'f_rdr2';

{ READ (f, x): the least interval that encloses the decimal number that follows in f, after }
{ blanks, tabs and line ends. The module i_ari reads the notation [lower, upper] as well. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR x: INTERVAL); EXTERNAL 'f_rdv1';

{ READ (f, s): the rest of the current line, as much as s can hold; the line end stays. }
GLOBAL PROCEDURE READ (VAR f: TEXT; VAR s: STRING); EXTERNAL 'f_rds1';

{ READLN (f): passes over the rest of the current line and its end. }
GLOBAL PROCEDURE READLN (VAR f: TEXT); EXTERNAL 'f_rdln';

{ ---- Text output --------------------------------------------------------------------------- }

{ A width w right-justifies the item in a field of w characters, a negative one left-justifies }
{ it in -w. A number longer than its field is written whole; a character, a string or a BOOLEAN }
{ is cut to the field, so that a width of 0 writes nothing of it. }

{ WRITE (f, c) and WRITE (f, c : w). }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; c: CHAR); EXTERNAL 'f_wrh1';
GLOBAL PROCEDURE WRITE (VAR f: TEXT; c: CHAR; w: INTEGER); EXTERNAL 'f_wrh2';

{ WRITE (f, i) and WRITE (f, i : w); an INTEGER keeps a column for its sign where the field }
{ leaves room. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; i: INTEGER); EXTERNAL 'f_wri1';
GLOBAL PROCEDURE WRITE (VAR f: TEXT; i: INTEGER; w: INTEGER); EXTERNAL 'f_wri2';

{ WRITE (f, x): x in 23 characters in the form with an exponent, rounded to nearest. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: REAL); EXTERNAL 'f_wrr1';

{ WRITE (f, x : w : d : rounding): x in w characters with d digits after the point, or, for }
{ d = 0, in the form with an exponent (at least 9 characters); rounded toward minus infinity for }
{ a negative rounding, to nearest for 0 and toward plus infinity for a positive one. The digits }
{ shown are those of the exact value of x, so the two directed roundings enclose it. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: REAL; w, d, rounding: INTEGER); EXTERNAL 'f_wrr4';

{ WRITE (f, x : w): x in w characters in the form with an exponent, rounded to nearest. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: REAL; w: INTEGER);
BEGIN
  WRITE(f, x : w : 0 : 0)
END;

{ WRITE (f, x : w : d): x in w characters with d digits after the point, rounded to nearest. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; x: REAL; w, d: INTEGER);
BEGIN
  WRITE(f, x : w : d : 0)
END;

{ WRITE (f, s) and WRITE (f, s : w): the current characters of s, as many as the field holds. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; s: STRING); EXTERNAL 'f_wrs1';
GLOBAL PROCEDURE WRITE (VAR f: TEXT; s: STRING; w: INTEGER); EXTERNAL 'f_wrs2';

{ WRITE (f, b) and WRITE (f, b : w): TRUE or FALSE. }
GLOBAL PROCEDURE WRITE (VAR f: TEXT; b: BOOLEAN); EXTERNAL 'f_wrb1';
GLOBAL PROCEDURE WRITE (VAR f: TEXT; b: BOOLEAN; w: INTEGER); EXTERNAL 'f_wrb2';

{ WRITELN (f): ends the current line of f. }
GLOBAL PROCEDURE WRITELN (VAR f: TEXT); EXTERNAL 'f_wrln';

{ PAGE (f) starts a new page of f with a form feed; PAGE does so on OUTPUT. }
GLOBAL PROCEDURE PAGE (VAR f: TEXT);
BEGIN
  WRITE(f, CHR(12))
END;

GLOBAL PROCEDURE PAGE;
BEGIN
  PAGE(OUTPUT)
END;

{ Nothing to set up. }
BEGIN
END.
