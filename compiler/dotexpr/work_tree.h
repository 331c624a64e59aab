// The work tree of one #-expression: what the dot-expression compiler knows about each construct
// of it, and the few operations that build and rearrange it. Private to dotexpr/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/frontend/base/position.h"
#include "compiler/frontend/sema/var_info.h"
#include "compiler/frontend/tree/node.h"

namespace korc::dot {

enum class Structure : std::uint16_t { None, Scalar, Vector, Matrix };

// The numbers order the types so that the combination table can be indexed by them.
enum class Base : std::uint16_t {
  None,
  Int,
  Real,
  RDot,  // DOTPRECISION
  Compl,
  CDot,  // complex accumulator
  Inter,
  IDot,  // interval accumulator
  Cinter,
  CIDot,     // complex interval accumulator
  AnyArith,  // a placeholder only; a root with it is not compiled
};

enum class Kind : std::uint16_t { None, Const, Var, Func, Op, Expr };

// Which of a node's name fields is valid.
enum class NameKind : std::uint16_t {
  None,
  Value,  // an integer value
  Parse,  // a parse-tree node: a variable before typing, or an opaque integer expression
  Text,   // the text of a real literal
  Code,   // a function or an operator
  Info,   // a described variable
};

// Functions (Intval to Cimatrix) and operators (Sharp to Comma).
enum class Code : std::uint16_t {
  None,
  Intval,
  Inf,
  Sup,
  Re,
  Im,
  Conj,
  Compl,
  Transp,
  Id,
  Herm,
  Rvector,
  Ivector,
  Cvector,
  Civector,
  Rmatrix,
  Imatrix,
  Cmatrix,
  Cimatrix,
  Sharp,          // the exact result stays an accumulator
  SharpNearest,   // #*
  SharpUp,        // #>
  SharpDown,      // #<
  SharpInterval,  // ##
  Plus,
  Minus,
  Times,
  UnaryPlus,
  UnaryMinus,
  Sum,  // also FOR inside a #-expression
  Assign,
  To,
  Downto,
  Comma,
};

struct worknode {
  worknode* father = nullptr;
  worknode* left = nullptr;
  worknode* right = nullptr;
  int line = 0;
  std::uint8_t column = 0;
  Structure structure = Structure::None;
  Base basetype = Base::None;
  Kind kind = Kind::None;
  NameKind namekind = NameKind::None;
  // The name fields; namekind says which one holds.
  std::int32_t value = 0;
  binnode* parse = nullptr;
  std::string text;
  Code code = Code::None;
  VarInfo info;
};

inline Position workpos(const worknode* node) {
  return node ? Position{node->line, node->column} : current_position;
}

inline bool is_op(const worknode* node, Code code) {
  return node && node->kind == Kind::Op && node->code == code;
}
inline bool is_rounding(const worknode* node) {
  return node && node->kind == Kind::Op && node->code >= Code::Sharp &&
         node->code <= Code::SharpInterval;
}
inline bool is_dot_type(Base base) {
  return base == Base::RDot || base == Base::CDot || base == Base::IDot || base == Base::CIDot;
}

// ---- Work nodes (work_tree.cpp) -----------------------------------------------------------------

worknode* d_allocnode();
void d_freenode(worknode* node);
void d_freetree(worknode* root);

// Puts a new node between the node and its son on side 'l' or 'r'; the former son becomes the
// new node's son on newside. Returns the new node, whose other fields are empty.
worknode* d_instnode(worknode* node, char side, char newside);

// Removes a node with exactly one son, which takes its place and is returned.
worknode* d_extrnode(worknode* node);

// Puts a monadic minus above the node's son on that side, typed like the son.
worknode* d_insminus(worknode* node, char side);

// ---- Reports (diagnostics.cpp) ------------------------------------------------------------------

// Report flags: which nodes a report tests, and which failures of theirs silence it.
namespace flag {
inline constexpr unsigned no_structure = 0x01;
inline constexpr unsigned no_base = 0x02;
inline constexpr unsigned the_node = 0x20;
}  // namespace flag

// Reports error 2000 + number for the node, unless a tested node has already failed.
void d_error(unsigned flags, int number, const worknode* node);

// Abandons the #-expression; the exception reaches dotseman.
struct CriticalError {};
[[noreturn]] void d_criterr(std::string_view text, const worknode* node);

// A check of the compiler itself: reported, counted, and compilation goes on. The line is that of
// the caller, which the report names.
void d_check(std::string_view text, const worknode* node, std::string_view file = "DP_GEN_1",
             int line = __builtin_LINE());

void d_dumpnode(const worknode* node);

// ---- Building and typing (typing.cpp) -----------------------------------------------------------

worknode* d_maketree(binnode* parse, worknode* father);
bool d_checkloops(worknode* root);

// ---- Normalisation (normalise.cpp) --------------------------------------------------------------

void d_del_dymin(worknode* node);
void d_push_mminus(worknode* node);
void d_make_linear_tree(worknode* node);

// ---- Widths and conformity checks (checks.cpp) --------------------------------------------------

// The number of rows (dimension 1) or columns (2) minus one of what the node denotes, as a new
// expression; null for a scalar.
binnode* d_width(const worknode* node, int dimension);

// The auxiliary INTEGER variables that hold the widths of a vector or matrix result.
struct ResultWidths {
  Name rows = Name::None;
  Name columns = Name::None;
};

// The statements that set the result widths and check the operands against each other.
binnode* d_chkscalar(worknode* root);
binnode* d_chkvector(worknode* root, ResultWidths& widths);
binnode* d_chkmatrix(worknode* root, ResultWidths& widths);

// ---- Generation (generate.cpp, terms.cpp) -------------------------------------------------------

struct Generated {
  binnode* statements = nullptr;
  binnode* result = nullptr;  // what stands for the value in the enclosing statement
  binnode* type = nullptr;
};
Generated d_generate(worknode* root, const ResultWidths& widths);

// The state that the generation of terms shares with the frame around it.
struct Frame {
  Base sum_base = Base::None;  // of the root's operand: int, real, r_dot, compl, inter or cinter
  Name accumulator[5] = {Name::None, Name::None, Name::None, Name::None, Name::None};  // 1 to 4
  Name row = Name::None;     // the element loop counters of a vector or matrix result
  Name column = Name::None;  //
  bool adding = true;        // whether the term being generated is added, not subtracted
};
inline Frame frame;

// The statements that accumulate the chain of terms.
binnode* d_termchain(worknode* operand);

// ---- Tree builders (builders.cpp) ---------------------------------------------------------------

binnode* d_sym(Name name);
binnode* d_mkcall(std::string_view routine, std::initializer_list<binnode*> arguments);
binnode* d_mkassign(binnode* target, binnode* source);
binnode* d_mkminus(binnode* a, binnode* b);
binnode* d_mkfor(binnode* variable, binnode* start, binnode* limit, binnode* body,
                 bool downward = false);
binnode* d_mkif(binnode* condition, binnode* statement);
binnode* d_mkequal(binnode* a, binnode* b, Sym relation = Sym::Equal);
binnode* d_mkcheck(binnode* a, binnode* b, int message);
binnode* d_mkboundcheck(binnode* lower, binnode* upper);  // stops unless lower <= upper
binnode* d_mkreal(std::string_view text);
binnode* d_accuaddr(int index);                                  // &aN
binnode* d_accu(int index);                                      // aN
binnode* d_stmlist(std::initializer_list<binnode*> statements);  // nulls left out
void d_appendstm(binnode*& list, binnode* statement);

}  // namespace korc::dot
