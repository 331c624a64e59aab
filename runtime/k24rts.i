/* The KORVEX run-time library, as generated C sees it.
 *
 * Dialect identifiers become upper-case C names, so this header includes nothing and defines no
 * upper-case name but NULL. The first letter of a routine names its family:
 *
 *   a_ integers, pointers, exit   d_ accumulators   e_ trace and traps   f_ files and text
 *   r_ reals   i_ intervals   c_ complex numbers   z_ complex intervals
 *   s_ strings and sets   y_ dynamic arrays   x_ IEEE flags
 *
 * A last letter d, n or u rounds down, to nearest or up; so does a "direction" below, at or above
 * zero. No routine returns an error code: a failure raises a trap.
 *
 * A string, array or accumulator that is an intermediate result is marked temporary. The routine
 * that receives it takes its storage over or releases it.
 *
 * The routines of inner loops are inline. Each leaves whatever is unusual, "-tr" included, to a
 * twin in the library whose name ends in "general". */
#pragma once

#ifdef __cplusplus
#include <stddef.h>
extern "C" {
#else
typedef __SIZE_TYPE__ size_t;
#ifndef NULL
#define NULL ((void *)0)
#endif
void free(void *block);
void *memcpy(void *target, const void *source, size_t size);
void *memmove(void *target, const void *source, size_t size);
#endif

#define a_rare(condition) __builtin_expect(!!(condition), 0)

/* A routine that is seldom called and never calls back, so the program's variables can stay in
 * registers around it. */
#define a_seldom __attribute__((cold, leaf))

/* Checks and comparisons of inner loops, always expanded where they are called: as calls of their
 * own they would cost more than all their work. The others are left to the compiler: frames forced
 * into every routine would keep it from expanding the routines themselves. */
#define a_inline static inline __attribute__((always_inline))

/* ---- Types ---------------------------------------------------------------------------------- */

typedef int a_intg;           /* INTEGER */
typedef double a_real;        /* REAL; only carries the bits, the library does the arithmetic */
typedef unsigned char a_char; /* CHAR */
typedef unsigned char a_bool; /* BOOLEAN */
typedef unsigned char a_byte; /* a small count */
typedef unsigned int a_btyp;  /* a trap code, or any 32-bit word */
typedef void *a_VOID;

#define a_true 1
#define a_flse 0
#define a_imax 32767 /* MAXINT */
#define a_RETC 0     /* the exit code of a program that ran to its end */

typedef struct { a_real INF, SUP; } a_intv; /* INTERVAL */
typedef struct { a_real RE, IM; } a_cmpx;   /* COMPLEX */
typedef struct { a_intv RE, IM; } a_cinv;   /* CINTERVAL */

/* DOTPRECISION: a fixed-point number wide enough for every sum of products of two REALs. Counting
 * the words of the whole block from 0, the lowest bit of word w weighs 2^(32 (70 - w)). */
typedef struct d_accu {
  a_btyp begin, end; /* the first and the last word in use; both 0 for zero */
  a_btyp sign;       /* 1 for a negative value; the digits hold the magnitude */
  a_btyp flags;      /* temporary, infinite, NaN, and what decides the sign of a zero */
  a_btyp payload;    /* of the NaN */
  a_btyp digit[134]; /* words 5 to 138, the most significant first */
} *d_otpr;

/* STRING */
typedef struct {
  a_char *chars; /* capacity + 1 bytes, not terminated */
  unsigned short capacity, length;
  a_byte bounded : 1;   /* declared with a maximum length: longer values are cut */
  a_byte borrowed : 1;  /* the characters belong to something else and are never released */
  a_byte temporary : 1;
} s_trng;

/* SET: element c is bit 0x80 >> (c mod 8) of byte c div 8. */
#define s_SIZE 32
typedef a_byte s_etof[s_SIZE];

/* DYNAMIC ARRAY with n dimensions, stored row by row. */
typedef struct {
  a_intg lbound, ubound;
  size_t stride; /* elements between consecutive index values */
} y_bnds;

#define y_arof(element, n)                                                  \
  struct {                                                                  \
    element *array;                                                         \
    a_bool view; /* the elements belong to another array */                 \
    a_bool temporary;                                                       \
    a_byte dimensions;                                                      \
    size_t element_size, count;                                             \
    y_bnds fd[n];                                                           \
  }

/* Any descriptor, reached through a pointer; only its first `dimensions` bounds exist. */
typedef y_arof(void, 255) y_desc;

typedef y_arof(a_real, 1) a_rvty; /* RVECTOR */
typedef y_arof(a_cmpx, 1) a_cvty; /* CVECTOR */
typedef y_arof(a_intv, 1) a_ivty; /* IVECTOR */
typedef y_arof(a_cinv, 1) a_civt; /* CIVECTOR */
typedef y_arof(a_real, 2) a_rmty; /* RMATRIX */
typedef y_arof(a_cmpx, 2) a_cmty; /* CMATRIX */
typedef y_arof(a_intv, 2) a_imty; /* IMATRIX */
typedef y_arof(a_cinv, 2) a_cimt; /* CIMATRIX */

/* FILE OF component. The buffer variable has the same offset for every component type. */
#define f_ilof(component)                                                   \
  struct {                                                                  \
    a_VOID stream; /* the C stream; null while the file is closed */        \
    a_byte eof : 1, eoln : 1, text : 1, reading : 1, writing : 1;           \
    a_byte console_input : 1, console_output : 1, bound : 1;                \
    a_byte failed : 1, temporary : 1;                                       \
    size_t component_size;                                                  \
    char name[64];                                                          \
    const char *argument; /* the name given on the command line, if any */  \
    struct { component dow; } win;                                          \
  }

typedef f_ilof(a_char) f_text; /* TEXT */

/* ---- Start-up, trace and traps -------------------------------------------------------------- */

/* The source line being executed. */
extern a_intg e_line;

/* Whether "-tr" is on; only to be read. A routine may then take no short cut past its frame. */
extern a_bool e_tracing;

/* Prepares the console and carries out the run-time options. f_eofp ends the binding of the
 * program parameters that follows. */
void f_init(a_intg argc, char **argv);
void f_eofp(void);

/* Ends the program with the given exit code. */
void a_exit(a_intg code);

/* The processor time used so far, in milliseconds. */
a_intg a_clck(void);

/* The trace-back stack: an array that grows, with a frame for each routine that is running. The
 * inline routines move e_next between e_floor and e_ceiling. Under "-tr" the three coincide. */
typedef struct {
  const char *name, *module;
  a_intg line; /* of the call */
} e_frame;
extern e_frame *e_floor, *e_next, *e_ceiling;

/* Enter and leave a routine. */
a_seldom void e_push_general(const char *name, const char *module);
static inline void e_push(const char *name, const char *module) {
  if (a_rare(e_next == e_ceiling)) {
    e_push_general(name, module);
  } else {
    e_frame *frame = e_next++;
    frame->name = name;
    frame->module = module;
    frame->line = e_line;
  }
}

a_seldom void e_popp_general(void);
static inline void e_popp(void) {
  if (a_rare(e_next == e_floor)) e_popp_general();
  else e_line = (--e_next)->line;
}

/* Enters and leaves a routine of the library that has nothing to show but its "-tr" lines. */
a_seldom void e_pass(const char *routine);

/* Raises a trap. `count` slots follow, two for each item: a type and a pointer, or 0x7e00 and a
 * message number. */
a_seldom a_intg e_trap(a_btyp code, a_intg count, ...);

/* The enable flag and the sticky flag of invalid operation, division by zero, overflow, underflow
 * and inexact result. In a mask, bits 0-4 are the sticky flags and bits 5-9 the enable flags. */
enum { x_invalid, x_division, x_overflow, x_underflow, x_inexact, x_classes };
extern a_bool x_enabled[x_classes], x_raised[x_classes];

#define x_accessors(c)                                                      \
  a_bool x_enabled_##c(void), x_raised_##c(void);                           \
  void x_enable_##c(void), x_disable_##c(void), x_raise_##c(void), x_lower_##c(void)
x_accessors(i);
x_accessors(d);
x_accessors(o);
x_accessors(u);
x_accessors(x);
#undef x_accessors
void x_raiseall(void), x_lowerall(void);
void x_getmask(a_intg *mask), x_setmask(a_intg mask);

/* ---- Integers and pointers ------------------------------------------------------------------ */

a_seldom a_intg a_abs_general(a_intg a);
static inline a_intg a_abs_(a_intg a) {
  if (a_rare(e_tracing || a < -__INT_MAX__)) return a_abs_general(a);
  return a < 0 ? -a : a;
}

/* The quotient, truncated toward zero. */
a_seldom a_intg a_div_general(a_intg a, a_intg b);
static inline a_intg a_div_(a_intg a, a_intg b) {
  if (a_rare(e_tracing || b == 0 || b == -1)) return a_div_general(a, b);
  return a / b;
}

/* The remainder, in 0..b-1. */
a_seldom a_intg a_mod_general(a_intg a, a_intg b);
static inline a_intg a_mod_(a_intg a, a_intg b) {
  if (a_rare(e_tracing || b <= 0)) return a_mod_general(a, b);
  if (__builtin_constant_p(b) && (b & (b - 1)) == 0) return a & (b - 1);
  return a % b < 0 ? a % b + b : a % b;
}

a_seldom a_char a_chr_general(a_intg code);
static inline a_char a_chr_(a_intg code) {
  if (a_rare(e_tracing || code != (a_char)code)) return a_chr_general(code);
  return (a_char)code;
}

static inline a_bool a_odd_(a_intg a) { return a & 1; }

/* index - lower, or a trap when the index is out of bounds. */
a_seldom a_intg a_ixch_general(a_intg index, a_intg lower, a_intg upper);
a_inline a_intg a_ixch(a_intg index, a_intg lower, a_intg upper) {
  if (a_rare(e_tracing || index < lower || index > upper))
    return a_ixch_general(index, lower, upper);
  return (a_intg)((a_btyp)index - (a_btyp)lower);
}

/* The pointer itself, or a trap when it is NIL. */
a_seldom void a_nilc_general(a_VOID pointer);
static inline a_VOID a_nilc(a_VOID pointer) {
  if (a_rare(e_tracing || !pointer)) a_nilc_general(pointer);
  return pointer;
}

/* NEW: a zeroed block that free releases, or a trap. */
a_VOID a_new_(size_t size);

/* ---- Reals ---------------------------------------------------------------------------------- */

a_real r_addd(a_real a, a_real b), r_addn(a_real a, a_real b), r_addu(a_real a, a_real b);
a_real r_subd(a_real a, a_real b), r_subn(a_real a, a_real b), r_subu(a_real a, a_real b);
a_real r_muld(a_real a, a_real b), r_muln(a_real a, a_real b), r_mulu(a_real a, a_real b);
a_real r_divd(a_real a, a_real b), r_divn(a_real a, a_real b), r_divu(a_real a, a_real b);

/* r_addX_mulX(a, b, c) is r_addX(a, r_mulX(b, c)) in one call, and r_subX_mulX likewise. */
a_real r_addd_muld(a_real a, a_real b, a_real c), r_addn_muln(a_real a, a_real b, a_real c);
a_real r_addu_mulu(a_real a, a_real b, a_real c), r_subd_muld(a_real a, a_real b, a_real c);
a_real r_subn_muln(a_real a, a_real b, a_real c), r_subu_mulu(a_real a, a_real b, a_real c);

a_real r_pred(a_real x), r_succ(a_real x); /* the neighbours, passing over the denormals */

/* x = r_mant(x) * 2^r_expo(x) = r_comp(r_mant(x), r_expo(x)), with 1 <= |r_mant(x)| < 2. */
a_intg r_expo(a_real x);
a_real r_mant(a_real x), r_comp(a_real mantissa, a_intg exponent);

a_intg r_trun(a_real x); /* toward zero */
a_intg r_rond(a_real x); /* to nearest, halves away from zero */

/* The C library's approximations. They are not enclosures. */
a_real r_sqrt(a_real x), r_exp(a_real x), r_log(a_real x);
a_real r_sin(a_real x), r_cos(a_real x), r_atan(a_real x);

/* The remaining routines are too short to be worth a call. They go to the library only when "-tr"
 * has to show them or an operand is a NaN. */
a_seldom a_bool r_checked_equal(const char *routine, a_real a, a_real b);
a_seldom a_bool r_checked_order(const char *routine, a_real a, a_real b);
a_seldom a_real r_checked_abs(a_real x);
a_seldom a_intg r_checked_sign(a_real x);

typedef unsigned long long r_word;
#define r_sign_bit (1ULL << 63)

static inline r_word r_to_word(a_real x) {
  r_word word;
  __builtin_memcpy(&word, &x, sizeof word);
  return word;
}

static inline a_real r_from_word(r_word word) {
  a_real x;
  __builtin_memcpy(&x, &word, sizeof x);
  return x;
}

static inline int r_is_nan(a_real x) { return r_to_word(x) << 1 > 0x7ffULL << 53; }

/* The place of x among all REALs, counted from either zero. */
static inline long long r_rank(a_real x) {
  const long long negative = (long long)r_to_word(x) >> 63;
  return ((long long)(r_to_word(x) & ~r_sign_bit) ^ negative) - negative;
}

/* A NaN equals itself and its negation. When a is no NaN, two REALs are equal exactly when their
 * words are, or when both are zeros. */
static inline a_bool r_equal(const char *routine, a_real a, a_real b) {
  if (a_rare(e_tracing || r_is_nan(a))) return r_checked_equal(routine, a, b);
  return r_to_word(a) == r_to_word(b) || (r_to_word(a) | r_to_word(b)) << 1 == 0;
}

/* A NaN is neither below nor above anything, and to ask is an invalid operation. */
static inline a_bool r_ordered(const char *routine, a_real a, a_real b) {
  return a_rare(e_tracing || r_is_nan(a) || r_is_nan(b)) ? r_checked_order(routine, a, b) : a_true;
}

static inline a_bool r_eq(a_real a, a_real b) { return r_equal("r_eq", a, b); }
static inline a_bool r_ne(a_real a, a_real b) { return !r_equal("r_ne", a, b); }

#define r_relation(name, holds)                                             \
  a_inline a_bool name(a_real a, a_real b) {                                \
    return r_ordered(#name, a, b) && r_rank(a) holds r_rank(b);             \
  }
r_relation(r_lt, <) r_relation(r_le, <=) r_relation(r_gt, >) r_relation(r_ge, >=)
#undef r_relation

static inline void r_ass(a_real *target, a_real x) {
  *target = x;
  if (a_rare(e_tracing)) e_pass("r_ass");
}

static inline a_real r_umin(a_real x) {
  if (a_rare(e_tracing)) e_pass("r_umin");
  return r_from_word(r_to_word(x) ^ r_sign_bit);
}

static inline a_real r_abs(a_real x) {
  if (a_rare(e_tracing || r_is_nan(x))) return r_checked_abs(x);
  return r_from_word(r_to_word(x) & ~r_sign_bit);
}

a_inline a_intg r_sign(a_real x) {
  if (a_rare(e_tracing || r_is_nan(x))) return r_checked_sign(x);
  return (r_rank(x) > 0) - (r_rank(x) < 0);
}

/* The REAL equal to i. Its leading bit, moved to bit 52, adds the last 1 to the exponent field. */
static inline a_real r_flot(a_intg i) {
  const r_word magnitude = (r_word)__builtin_llabs(i);
  const int exponent = 63 - __builtin_clzll(magnitude | 1);
  const r_word word = ((r_word)(1022 + exponent) << 52) + (magnitude << (52 - exponent));
  if (a_rare(e_tracing)) e_pass("r_flot");
  return r_from_word(i == 0 ? 0 : word | (r_word)(i < 0) << 63);
}

/* ---- Exact accumulation --------------------------------------------------------------------- */

void d_init(d_otpr *sum), d_clr(d_otpr *sum), d_free(d_otpr *sum);
void d_temp(d_otpr *sum), d_utmp(d_otpr *sum);
void d_vlcp(d_otpr *sum); /* gives a value parameter its own copy */
void d_asgn(d_otpr *target, d_otpr source);
a_intg d_sign(d_otpr sum);

/* Add or subtract a real, an exact product or another accumulator; round the sum once. */
void d_radd(d_otpr *sum, a_real x), d_rsub(d_otpr *sum, a_real x);
void d_padd(d_otpr *sum, a_real x, a_real y), d_psub(d_otpr *sum, a_real x, a_real y);
/* sum +:= x[0] * y[0] + x[x_stride] * y[y_stride] + ..., count products, exactly; d_mdot subtracts
 * them. The same as d_padd or d_psub for each in turn, in flags, traps and "-tr" lines. */
void d_pdot(d_otpr *sum, const a_real *x, a_intg x_stride, const a_real *y, a_intg y_stride,
            a_intg count);
void d_mdot(d_otpr *sum, const a_real *x, a_intg x_stride, const a_real *y, a_intg y_stride,
            a_intg count);
void d_dadd(d_otpr *sum, d_otpr x), d_dsub(d_otpr *sum, d_otpr x);
a_real d_stad(d_otpr sum), d_stan(d_otpr sum), d_stau(d_otpr sum);

/* An interval sum is two accumulators, its bounds. */
#define i_sum d_otpr *inf, d_otpr *sup
void i_iadd(i_sum, a_intv x), i_isub(i_sum, a_intv x);
void i_riad(i_sum, a_real x, a_intv y), i_risb(i_sum, a_real x, a_intv y);
void i_padd(i_sum, a_intv x, a_intv y), i_psub(i_sum, a_intv x, a_intv y);
a_intv i_ista(d_otpr inf, d_otpr sup);
#undef i_sum

/* A complex sum is two accumulators, its parts. */
#define c_sum d_otpr *re, d_otpr *im
void c_cadd(c_sum, a_cmpx x), c_csub(c_sum, a_cmpx x);
void c_rcad(c_sum, a_real x, a_cmpx y), c_rcsb(c_sum, a_real x, a_cmpx y);
void c_padd(c_sum, a_cmpx x, a_cmpx y), c_psub(c_sum, a_cmpx x, a_cmpx y);
a_cmpx c_stad(d_otpr re, d_otpr im), c_stan(d_otpr re, d_otpr im), c_stau(d_otpr re, d_otpr im);
#undef c_sum

/* A complex interval sum is four. */
#define z_sum d_otpr *re_inf, d_otpr *im_inf, d_otpr *re_sup, d_otpr *im_sup
void z_zadd(z_sum, a_cinv x), z_zsub(z_sum, a_cinv x);
void z_rzad(z_sum, a_real x, a_cinv y), z_rzsb(z_sum, a_real x, a_cinv y);
void z_ciad(z_sum, a_cmpx x, a_intv y), z_cisb(z_sum, a_cmpx x, a_intv y);
void z_czad(z_sum, a_cmpx x, a_cinv y), z_czsb(z_sum, a_cmpx x, a_cinv y);
void z_izad(z_sum, a_intv x, a_cinv y), z_izsb(z_sum, a_intv x, a_cinv y);
void z_padd(z_sum, a_cinv x, a_cinv y), z_psub(z_sum, a_cinv x, a_cinv y);
a_cinv z_zsta(d_otpr re_inf, d_otpr im_inf, d_otpr re_sup, d_otpr im_sup);
#undef z_sum

/* SCALP: the dot product of two static arrays, rounded once (intervals always outward). */
a_real r_scps(const a_real *x, const a_real *y, a_intg count, a_intg direction);
a_cmpx c_scps(const a_cmpx *x, const a_cmpx *y, a_intg count, a_intg direction);
a_intv i_scps(const a_intv *x, const a_intv *y, a_intg count, a_intg direction);
a_cinv z_scps(const a_cinv *x, const a_cinv *y, a_intg count, a_intg direction);

/* ---- Decimal conversion --------------------------------------------------------------------- */

/* The REAL nearest to a literal. */
a_real r_cnst(const char *text);

/* r_cnst for a literal that is met again and again. `memo` is its own and starts out zeroed.
 *
 * The value is taken from the memo whenever converting it again would have no effect: always for an
 * exact literal, and for an inexact one while the inexact flag is raised and its trap disabled.
 * An exact literal, the usual kind, is settled by its state alone; for the others the states are
 * numbered so that one comparison decides. r_note is r_cnst into the memo. */
enum { r_unknown = 0, r_inexact = 1, r_exact = 3 };
typedef struct {
  a_real value;
  a_byte state;
} r_memo;
a_seldom void r_note(r_memo *memo, const char *text);

static inline a_real r_once(r_memo *memo, const char *text) {
  if (a_rare(memo->state != r_exact &&
             memo->state + x_raised[x_inexact] - x_enabled[x_inexact] <= r_inexact))
    r_note(memo, text);
  return memo->value;
}

/* The number at the start of s; what follows it goes to rest. */
a_real r_sval(s_trng s, a_intg direction, s_trng *rest);
a_intg a_sval(s_trng s, s_trng *rest);

/* IMAGE of a number, as a temporary. */
s_trng s_real(a_real x, a_intg width, a_intg digits, a_intg direction);
s_trng s_intg(a_intg value, a_intg width);

/* ---- Files and text ------------------------------------------------------------------------- */

extern f_text f_inpu, f_outp; /* INPUT and OUTPUT */

/* Sets up the file variable called `variable`; `size` is that of a component, 0 for TEXT. */
void f_assg(f_text *f, const char *variable, size_t size);
void f_free(f_text *f);

/* RESET and REWRITE. Without a file name the file keeps the one it is bound to. */
void f_rset(f_text *f, const char *variable, const char *file);
void f_rwri(f_text *f, const char *variable, const char *file);
void f_srse(f_text *f, s_trng file);

/* REWRITE on 1 the console, 2 the error output, 8 a temporary file, 9 the command line's file. */
void f_rwrn(f_text *f, a_intg kind);

/* Whether the file can be opened for reading. */
a_bool f_sexs(s_trng file);

/* RESET on a system file, searched from `level` down. Gives the level it was found on, or 0. */
a_intg f_ok24(f_text *f, s_trng file, a_intg level);

/* GET, PUT, and READ and WRITE of one component. */
void f_get_(f_text *f), f_put_(f_text *f);
void f_read(f_text *f, a_VOID component), f_writ(f_text *f, const void *component);

/* READ from a TEXT: h character, i integer, r real, v interval, s string. */
void f_rdh1(f_text *f, a_char *c);
void f_rdi1(f_text *f, a_intg *value);
void f_rdr1(f_text *f, a_real *x), f_rdr2(f_text *f, a_real *x, a_intg direction);
void f_rdv1(f_text *f, a_intv *x);
/* The bounds of an interval [lower, upper], rounded outward. f_rdvu tells whether the upper bound
 * as written is at least the lower one that f_rdvl read last. */
void f_rdvl(f_text *f, a_real *lower);
a_bool f_rdvu(f_text *f, a_real *upper);
void f_rds1(f_text *f, s_trng *s);
void f_rdln(f_text *f);

/* WRITE to a TEXT: as for READ, and b Boolean, c character array. */
void f_wrb1(f_text *f, a_bool value), f_wrb2(f_text *f, a_bool value, a_intg width);
void f_wrc1(f_text *f, const a_char *chars, a_intg count);
void f_wrc2(f_text *f, const a_char *chars, a_intg count, a_intg width);
void f_wrh1(f_text *f, a_char c), f_wrh2(f_text *f, a_char c, a_intg width);
void f_wri1(f_text *f, a_intg value), f_wri2(f_text *f, a_intg value, a_intg width);
void f_wrr1(f_text *f, a_real x);
void f_wrr4(f_text *f, a_real x, a_intg width, a_intg digits, a_intg direction);
void f_wrs1(f_text *f, s_trng s), f_wrs2(f_text *f, s_trng s, a_intg width);
void f_wrln(f_text *f);

/* Writes the trace-back into the file. */
void f_back(f_text *f);

/* ---- Strings -------------------------------------------------------------------------------- */

void s_init(s_trng *s, a_intg maximum); /* 0 for a string without a maximum length */
void s_free(s_trng *s), s_temp(s_trng *s), s_utmp(s_trng *s);
void s_vlcp(s_trng *s); /* gives a value parameter its own copy */
void s_asgn(s_trng *target, s_trng source);
void s_asta(s_trng *target, const a_char *chars, a_intg count);

/* A string that borrows the characters. */
a_seldom s_trng s_stat_general(const a_char *chars, a_intg count);
static inline s_trng s_stat(const a_char *chars, a_intg count) {
  s_trng s = {(a_char *)chars, (unsigned short)count, (unsigned short)count, 0, 1, 0};
  return a_rare(e_tracing || count != s.length) ? s_stat_general(chars, count) : s;
}

/* Assigns a literal to a character array of another length, padded with blanks or cut. */
void s_apad(a_char *target, a_intg size, const a_char *chars, a_intg count);

/* s[index], without and with a check against the current length. */
#define s_inxn(s, index) ((s).chars[(index) - 1])
a_seldom a_char *s_ixcn_general(s_trng s, a_intg index);
a_inline a_char *s_ixcn(s_trng *s, a_intg index) {
  if (a_rare(e_tracing || index < 1 || index > s->length)) return s_ixcn_general(*s, index);
  return &s_inxn(*s, index);
}

/* LENGTH, MAXLENGTH (65535 without a declared one), POS (0 for none) and SUBSTRING (cut at the
 * end of s). */
a_intg s_lnth(s_trng s), s_mxln(s_trng s);
a_intg s_pos(s_trng part, s_trng s);
s_trng s_subs(s_trng s, a_intg start, a_intg count);

/* The order of two texts, as a dictionary has it: below, at or above zero. */
a_intg s_ordr(s_trng left, s_trng right);

/* The relations s_<left><right><relation> between a character (c), a character array with its
 * length (a) and a string (s): s_aseq(chars, count, s), s_sclt(s, c) and so on. */
#define s_take_c(x) a_char x
#define s_take_a(x) const a_char *x, a_intg x##_count
#define s_take_s(x) s_trng x
#define s_view_c(x) s_stat(&x, 1)
#define s_view_a(x) s_stat(x, x##_count)
#define s_view_s(x) x
#define s_relation(l, r, name, holds)                                       \
  static inline a_bool s_##l##r##name(s_take_##l(left), s_take_##r(right)) { \
    return s_ordr(s_view_##l(left), s_view_##r(right)) holds 0;             \
  }
#define s_relations(l, r)                                                   \
  s_relation(l, r, eq, ==) s_relation(l, r, lt, <) s_relation(l, r, le, <=) \
  s_relation(l, r, ne, !=) s_relation(l, r, gt, >) s_relation(l, r, ge, >=)
s_relations(a, a) s_relations(a, c) s_relations(a, s) s_relations(c, a)
s_relations(s, a) s_relations(s, c) s_relations(s, s) s_relations(c, s)

/* ---- Sets ----------------------------------------------------------------------------------- */

/* The constructors and operators fill `result` and return it. In the pattern of s_cons, "1" takes
 * an element from the arguments and "2" the bounds of a range. */
a_byte *s_zero(s_etof result);
a_byte *s_cons(s_etof result, const char *pattern, ...);
a_byte *s_add(s_etof result, const s_etof a, const s_etof b);
a_byte *s_sub(s_etof result, const s_etof a, const s_etof b);
a_byte *s_mul(s_etof result, const s_etof a, const s_etof b);
void s_ins1(s_etof set, a_intg element), s_ins2(s_etof set, a_intg first, a_intg last);

/* IN. */
#define s_bit(element) (0x80 >> (element) % 8)
a_seldom a_bool s_etin_general(a_intg element, const s_etof set);
static inline a_bool s_etin(a_intg element, const s_etof set) {
  if (a_rare(e_tracing || element != (a_byte)element)) return s_etin_general(element, set);
  return (set[element / 8] & s_bit(element)) != 0;
}

/* Equality and inclusion (lt and gt are proper). */
a_bool s_eteq(const s_etof a, const s_etof b), s_etne(const s_etof a, const s_etof b);
a_bool s_etle(const s_etof a, const s_etof b), s_etlt(const s_etof a, const s_etof b);
a_bool s_etge(const s_etof a, const s_etof b), s_etgt(const s_etof a, const s_etof b);

/* ---- Dynamic arrays ------------------------------------------------------------------------- */

/* Descriptors are passed as untyped pointers, since every y_arof is a C type of its own. */
#define y_field(array, type, name) ((type *)((char *)(array) + __builtin_offsetof(y_desc, name)))

/* Completes a descriptor whose bounds are stored, and allocates its zeroed elements. */
void y_init(a_VOID array, a_byte dimensions, size_t element_size);
void y_free(a_VOID array);
void y_vlcp(a_VOID array); /* gives a value parameter its own copy */

/* The elements of the target stay where they are, so its views remain valid. */
void y_asgn(a_VOID target, a_VOID source);

/* Set and remove the mark of a temporary. */
static inline void y_mark(a_VOID array, a_bool temporary, const char *routine) {
  if (a_rare(e_tracing)) e_pass(routine);
  *y_field(array, a_bool, temporary) = temporary;
}
static inline void y_temp(a_VOID array) { y_mark(array, a_true, "y_temp"); }
static inline void y_utmp(a_VOID array) { y_mark(array, a_flse, "y_utmp"); }

/* Makes `view` a part of `source` and returns it. The pattern has a character for each leading
 * dimension: "0" all of it, "1" one index, "2" a range, "3" from an index, "4" up to an index. */
a_VOID y_suba(a_VOID source, a_VOID view, const char *pattern, ...);

/* Makes `view` describe a static array and returns it. The bounds of each dimension follow. */
a_VOID y_stat(a_VOID view, a_VOID elements, size_t element_size, a_intg dimensions, ...);

/* LBOUND and UBOUND; the dimensions count from 1. */
static inline a_intg y_lbnd(a_VOID array, a_intg dimension) {
  return y_field(array, y_bnds, fd)[dimension - 1].lbound;
}
static inline a_intg y_ubnd(a_VOID array, a_intg dimension) {
  return y_field(array, y_bnds, fd)[dimension - 1].ubound;
}

/* (index - lower) * stride, or a trap when the index is out of bounds. */
a_seldom void y_ixch_general(a_intg index, a_intg lower, a_intg upper);
a_inline size_t y_ixch(a_intg index, a_intg lower, a_intg upper, size_t stride) {
  if (a_rare(e_tracing || index < lower || index > upper)) y_ixch_general(index, lower, upper);
  return (size_t)((long)index - lower) * stride;
}

/* An element, as an lvalue: y_i takes index values and y_y offsets from the lower bounds; xc
 * checks them and nx does not. */
#define y_inx_(d, i) ((size_t)((long)(i) - (d).lbound) * (d).stride)
#define y_ixc_(d, i) y_ixch(i, (d).lbound, (d).ubound, (d).stride)
#define y_ynx_(d, i) ((size_t)(i) * (d).stride)
#define y_yxc_(d, i) y_ixc_(d, (i) + (d).lbound)
#define y_at1(at, a, i) ((a).array[at((a).fd[0], i)])
#define y_at2(at, a, i, j) ((a).array[at((a).fd[0], i) + at((a).fd[1], j)])
#define y_at3(at, a, i, j, k) ((a).array[at((a).fd[0], i) + at((a).fd[1], j) + at((a).fd[2], k)])

#define y_inx1(a, i) y_at1(y_inx_, a, i)
#define y_ixc1(a, i) y_at1(y_ixc_, a, i)
#define y_ynx1(a, i) y_at1(y_ynx_, a, i)
#define y_yxc1(a, i) y_at1(y_yxc_, a, i)
#define y_inx2(a, i, j) y_at2(y_inx_, a, i, j)
#define y_ixc2(a, i, j) y_at2(y_ixc_, a, i, j)
#define y_ynx2(a, i, j) y_at2(y_ynx_, a, i, j)
#define y_yxc2(a, i, j) y_at2(y_yxc_, a, i, j)
#define y_inx3(a, i, j, k) y_at3(y_inx_, a, i, j, k)
#define y_ixc3(a, i, j, k) y_at3(y_ixc_, a, i, j, k)
#define y_ynx3(a, i, j, k) y_at3(y_ynx_, a, i, j, k)
#define y_yxc3(a, i, j, k) y_at3(y_yxc_, a, i, j, k)

/* From four dimensions on: the address of the element. One index for each dimension follows. */
a_VOID y_inxn(a_VOID array, ...), y_ixcn(a_VOID array, ...);
a_VOID y_ynxn(a_VOID array, ...), y_yxcn(a_VOID array, ...);

#ifdef __cplusplus
}
#endif
