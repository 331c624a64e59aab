// Building the work tree of a #-expression from its parse tree, and typing it bottom-up. A node
// that cannot be typed keeps NOBASE or NOSTRUC, which silences the reports about its fathers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/tree/edit.h"

namespace korc::dot {
namespace {

using enum Base;

// ---- Combining base types -----------------------------------------------------------------------

// The type of a sum or a product of operands of two types; 0 where it is the same as the left.
// Rows and columns: int and real, r_dot, compl, c_dot, inter, i_dot, cinter, ci_dot.
constexpr std::array<std::array<Base, 9>, 9> combined = {{
    {Real, RDot, Compl, CDot, Inter, IDot, Cinter, CIDot, None},  // int, real: the right's
    {RDot, RDot, CDot, CDot, IDot, IDot, CIDot, CIDot, None},     // r_dot
    {Compl, CDot, Compl, CDot, Cinter, CIDot, Cinter, CIDot, None},
    {CDot, CDot, CDot, CDot, CIDot, CIDot, CIDot, CIDot, None},
    {Inter, IDot, Cinter, CIDot, Inter, IDot, Cinter, CIDot, None},
    {IDot, IDot, CIDot, CIDot, IDot, IDot, CIDot, CIDot, None},
    {Cinter, CIDot, Cinter, CIDot, Cinter, CIDot, Cinter, CIDot, None},
    {CIDot, CIDot, CIDot, CIDot, CIDot, CIDot, CIDot, CIDot, None},
}};

// Int and Real share row and column 0, and RDot to CIDot follow as 1 to 7, so the enumerators from
// Real to CIDot must stay consecutive and in this order. None would also land on 0, which is why
// d_oparith turns it away before indexing.
constexpr size_t combination_index(Base base) {
  return base <= Real ? 0 : static_cast<size_t>(base) - static_cast<size_t>(Real);
}

// The result depends only on the two types, and None on either side gives None without a report,
// so one untyped operand leaves the whole chain above it untyped. Compl with Inter, for example,
// reads row 2, column 4 and gives Cinter.
Base d_oparith(Base left, Base right) {
  if (left == None || right == None) return None;
  // A base beyond CIDot has no row or column in the table. It is reported through d_check, with no
  // node to point at, and the result is None.
  if (left > CIDot || right > CIDot) {
    d_check(left > CIDot ? "Illegal 'lptr->basetype' in 'd_oparith()' !"
                         : "Illegal 'rptr->basetype' in 'd_oparith()' !",
            nullptr);
    return None;
  }
  // Needed for Int with Int, which stays Int; row 0 of the table would make it Real.
  if (left == right) return left;
  // A left operand of Int or Real takes on the type of the right one, except that Int with Real,
  // in either order, gives Real.
  if (left <= Real) return right <= Real ? Real : right;
  return combined[combination_index(left)][combination_index(right)];
}

// ---- Classifying parse nodes --------------------------------------------------------------------

struct SymbolCode {
  Sym symbol;
  Kind kind;
  Code code;
};

// Each parse symbol is tied to the kind and code of its work node. For and Sum both become
// Code::Sum, so later steps see one kind of loop node.
constexpr std::array<SymbolCode, 35> symbol_codes = {{
    {Sym::For, Kind::Op, Code::Sum},
    {Sym::Sum, Kind::Op, Code::Sum},
    {Sym::To, Kind::Op, Code::To},
    {Sym::Downto, Kind::Op, Code::Downto},
    {Sym::Comma, Kind::Op, Code::Comma},
    {Sym::Sharp, Kind::Op, Code::Sharp},
    {Sym::SharpNearest, Kind::Op, Code::SharpNearest},
    {Sym::SharpDown, Kind::Op, Code::SharpDown},
    {Sym::SharpUp, Kind::Op, Code::SharpUp},
    {Sym::SharpInterval, Kind::Op, Code::SharpInterval},
    {Sym::Assign, Kind::Op, Code::Assign},
    {Sym::Plus, Kind::Op, Code::Plus},
    {Sym::Minus, Kind::Op, Code::Minus},
    {Sym::Times, Kind::Op, Code::Times},
    {Sym::UnaryPlus, Kind::Op, Code::UnaryPlus},
    {Sym::UnaryMinus, Kind::Op, Code::UnaryMinus},
    {Sym::Im, Kind::Func, Code::Im},
    {Sym::Inf, Kind::Func, Code::Inf},
    {Sym::Re, Kind::Func, Code::Re},
    {Sym::Sup, Kind::Func, Code::Sup},
    {Sym::Rvector, Kind::Func, Code::Rvector},
    {Sym::Cvector, Kind::Func, Code::Cvector},
    {Sym::Ivector, Kind::Func, Code::Ivector},
    {Sym::Civector, Kind::Func, Code::Civector},
    {Sym::Rmatrix, Kind::Func, Code::Rmatrix},
    {Sym::Cmatrix, Kind::Func, Code::Cmatrix},
    {Sym::Imatrix, Kind::Func, Code::Imatrix},
    {Sym::Cimatrix, Kind::Func, Code::Cimatrix},
    {Sym::Intval, Kind::Func, Code::Intval},
    {Sym::Compl, Kind::Func, Code::Compl},
    {Sym::Id, Kind::Func, Code::Id},
    {Sym::Conj, Kind::Func, Code::Conj},
    {Sym::Transp, Kind::Func, Code::Transp},
    {Sym::Herm, Kind::Func, Code::Herm},
    {Sym::Unknown, Kind::None, Code::None},
}};

const SymbolCode* symbol_code(Sym symbol) {
  // The test on the kind keeps the closing Unknown row from ever being returned; a caller
  // therefore gets null for Sym::Unknown as for any symbol without a row.
  for (const SymbolCode& row : symbol_codes)
    if (row.symbol == symbol && row.kind != Kind::None) return &row;
  return nullptr;
}

bool is_named_constant(const binnode* node) {
  // The slot is tested first, because binid is to be asked only of a node that holds an entry.
  return binholds(node, Slot::Entry) && idkind(binid(node)) == IdKind::Const;
}

// The entry that a designator starts from.
const idrec* root_entry(const binnode* node) {
  while (node && !binholds(node, Slot::Entry)) node = binleft(node);
  return binid(node);
}

// Selections such as an index, a dot or a caret count as variables by their symbol alone. Other
// nodes need an entry, and a symbol with a row in symbol_codes is excluded, so that a standard
// function name goes on to be classified by that table.
bool denotes_variable(const binnode* node) {
  switch (binkind(node)) {
    case Sym::cArry:
    case Sym::Index:
    case Sym::Dot:
    case Sym::Caret:
    case Sym::Arrow: return true;
    default: break;
  }
  if (!binholds(node, Slot::Entry) || symbol_code(binkind(node))) return false;
  const idrec* entry = binid(node);
  // An undeclared name is let through as a variable on purpose: d_calcvar then finds no base type
  // for it and reports it there.
  return entry && (is_variable(entry) || idkind(entry) == IdKind::Unknown);
}

// The text of a REAL constant as a literal, its signs taken into it.
std::optional<std::string> real_text(const binnode* value, bool negative = false) {
  // Each round strips one sign or follows one named constant to its value. The limit of 64 rounds
  // ends the walk even if constants led back to each other; the result is then empty, as it is for
  // a null value.
  for (int step = 0; value && step < 64; ++step) {
    switch (binkind(value)) {
      // Signs met on the way are collected in one flag, so two minus signs cancel. A constant
      // defined as minus another constant whose value is -2.5 comes out as 2.5.
      case Sym::UnaryMinus: negative = !negative; [[fallthrough]];
      case Sym::UnaryPlus: value = binright(value); continue;
      case Sym::cRcon: return (negative ? "-" : "") + bincharp(value);
      // An integer literal gets a fraction, so that 3 becomes 3.0 and the text reads as a real
      // literal.
      case Sym::cIcon: return (negative ? "-" : "") + std::to_string(value->value) + ".0";
      default:
        if (!is_named_constant(value)) return std::nullopt;
        value = idvalue(binid(value));
    }
  }
  return std::nullopt;
}

void scalar(worknode* node, Base base) {
  node->basetype = base;
  node->structure = Structure::Scalar;
}

// An INTEGER constant is kept as a number, a REAL one as literal text, so that no digits are lost
// in a conversion. A constant of any other type, or a REAL one whose text real_text cannot work
// out, reaches the report at the end with its base type not set.
void name_constant(worknode* node, binnode* parse) {
  node->kind = Kind::Const;
  binnode* type = constant_type(parse);
  if (is_standard(type, Sym::Integer)) {
    node->namekind = NameKind::Value;
    node->value = binvalue(parse);
    return scalar(node, Int);
  }
  if (is_standard(type, Sym::Real)) {
    if (const std::optional<std::string> text = real_text(parse)) {
      node->namekind = NameKind::Text;
      node->text = *text;
      return scalar(node, Real);
    }
  }
  d_error(0, 4, node);
}

// Whether the parse node is the start value or the limit of a SUM, whose work father is given.
bool is_loop_bound(const worknode* father, const binnode* parse) {
  // The father's code alone is not enough, since only one of its two sons is a bound: the right
  // son of an Assign is the start value, while the left son of a To or Downto is the limit and the
  // right one is the summand.
  const binnode* parse_father = binfather(parse);
  if (is_op(father, Code::Assign)) return binright(parse_father) == parse;
  if (is_op(father, Code::To) || is_op(father, Code::Downto)) return binleft(parse_father) == parse;
  return false;
}

// Decides kind and name of a node from its parse node; literals and named constants also get their
// type here, the rest in d_calcresult. The father link must be set before the call, because the
// first test reads it.
void d_namekind(worknode* node, binnode* parse) {
  // This test has to come first. A bound such as 1 or n would otherwise become a Const or Var
  // node, while d_cto and d_csum insist on Kind::Expr for bounds.
  if (is_loop_bound(node->father, parse)) {
    node->kind = Kind::Expr;
    node->namekind = NameKind::Parse;
    node->parse = parse;
    return;
  }
  // A named constant is typed wherever it stands, function arguments included.
  if (is_named_constant(parse)) return name_constant(node, parse);
  if (denotes_variable(parse)) {
    node->kind = Kind::Var;
    node->namekind = NameKind::Parse;
    node->parse = parse;
    return;
  }
  const Sym symbol = binkind(parse);
  if (symbol == Sym::cIcon) {
    node->kind = Kind::Const;
    node->namekind = NameKind::Value;
    node->value = parse->value;
    return scalar(node, Int);
  }
  if (symbol == Sym::cRcon) {
    node->kind = Kind::Const;
    node->namekind = NameKind::Text;
    node->text = bincharp(parse);
    return scalar(node, Real);
  }
  // Operators and standard functions get only their kind and code here. Their type depends on
  // their sons, which do not exist yet.
  if (const SymbolCode* row = symbol_code(symbol)) {
    node->kind = row->kind;
    node->namekind = NameKind::Code;
    node->code = row->code;
    return;
  }
  d_error(0, 3, node);
}

// ---- Typing each kind of node -------------------------------------------------------------------

struct TypeBase {
  Sym type;
  Base base;
};
// Only these standard types can be the base type of a variable; any other leaves it None and is
// reported in d_calcvar. A DOTPRECISION variable enters as RDot.
constexpr std::array<TypeBase, 6> variable_bases = {{{Sym::Integer, Int},
                                                     {Sym::Real, Real},
                                                     {Sym::Interval, Inter},
                                                     {Sym::Complex, Compl},
                                                     {Sym::Cinterval, Cinter},
                                                     {Sym::Dotprecision, RDot}}};

struct Conversion {
  Code function;
  Base base;
  Structure structure;
};
// The result type of each conversion function. A function given Result::Conversion in
// function_rules needs a row here too, because type_function_result uses the row it finds without
// testing for null.
constexpr std::array<Conversion, 8> conversions = {{
    {Code::Rvector, Real, Structure::Vector},
    {Code::Ivector, Inter, Structure::Vector},
    {Code::Cvector, Compl, Structure::Vector},
    {Code::Civector, Cinter, Structure::Vector},
    {Code::Rmatrix, Real, Structure::Matrix},
    {Code::Imatrix, Inter, Structure::Matrix},
    {Code::Cmatrix, Compl, Structure::Matrix},
    {Code::Cimatrix, Cinter, Structure::Matrix},
}};

const Conversion* conversion(Code function) {
  for (const Conversion& row : conversions)
    if (row.function == function) return &row;
  return nullptr;
}

// Whether the father converts a part of an array of the node's base type to a vector or matrix.
bool d_testconvf(const worknode* node, Structure structure) {
  if (!node->father) {
    d_check("Father is missing in 'd_testconvf()' !", node);
    return false;
  }
  const worknode* father = node->father;
  // The father's kind and code are already known although the father itself is not typed yet:
  // d_maketree classifies a node before it builds the sons.
  if (father->kind != Kind::Func) return false;
  const Conversion* row = conversion(father->code);
  return row && row->base == node->basetype && row->structure == structure;
}

// Replaces the parse node by the variable's description and types the node from that. The base
// type must be set before the structure, because d_testconvf compares it with the one the father
// converts.
void d_calcvar(worknode* node) {
  // Read before node->parse is cleared below. An undeclared root skips the search for a base type
  // and so ends in the report for a missing one.
  const bool undeclared = idkind(root_entry(node->parse)) == IdKind::Unknown;
  node->info = newvarinfo(node->parse);
  node->namekind = NameKind::Info;
  node->parse = nullptr;
  for (const TypeBase& row : variable_bases)
    if (!undeclared && node->info.basetype == stdentry(row.type)) node->basetype = row.base;
  if (node->basetype == None) return d_error(flag::no_base, 21, node);
  const int dimensions = node->info.numdim;
  if (dimensions == 0) {
    node->structure = Structure::Scalar;
  } else if (dimensions <= 2) {
    const Structure structure = dimensions == 1 ? Structure::Vector : Structure::Matrix;
    // Without the original mark, an array is accepted only directly below the conversion function
    // that fits both its base type and its number of dimensions. A one-dimensional REAL part is a
    // vector under RVECTOR, but is reported under IVECTOR or under a plus.
    if (node->info.original || d_testconvf(node, structure)) {
      node->structure = structure;
    } else {
      d_error(flag::no_structure | flag::no_base, 1, node);
    }
  } else {
    d_error(flag::no_structure, 22, node);
  }
}

// Has the ordinary expression checker type a loop bound, and keeps the node it hands back in place
// of the old one. An expression that is no INTEGER stays untyped, and node->value then serves as a
// mark: 1 if it has been reported already, 0 if check_integer_bound still has to do so.
void d_intexpr(worknode* node) {
  const Typed typed = exprtype(node->parse, Context::Value);
  node->parse = typed.node;
  if (is_standard(binbasetype(typed.type), Sym::Integer)) return scalar(node, Int);
  // An expression of the fallback type has been reported already.
  node->value = is_fallback(typed.type) ? 1 : 0;
}

bool is_int_scalar(const worknode* node) {
  return node && node->basetype == Int && node->structure == Structure::Scalar;
}

// An opaque bound that is no INTEGER expression, unless that has been reported already.
void check_integer_bound(worknode* bound) {
  if (bound && bound->kind == Kind::Expr && !is_int_scalar(bound) && bound->value == 0)
    d_error(0, 26, bound);
}

// ---- Functions ----------------------------------------------------------------------------------

constexpr unsigned bases(std::initializer_list<Base> accepted) {
  // One bit for each accepted type, its position being the enumerator's value. is_accepted tests
  // the same bit, so the two must change together.
  unsigned set = 0;
  for (const Base base : accepted) set |= 1u << static_cast<unsigned>(base);
  return set;
}
constexpr unsigned any_arith = bases({Int, Real, RDot, Compl, CDot, Inter, IDot, Cinter, CIDot});

// How the type of a result is derived once the arguments have passed checked_rule. Each value has
// its own case in type_function_result.
enum class Result {
  WithInterval,  // INTVAL: the arguments combined with inter
  WithComplex,   // COMPL: with compl
  Part,          // RE, IM, INF, SUP: by the table of parts
  Same,          // CONJ
  Matrix,        // TRANSP, HERM: the argument's type, as a matrix
  Identity,      // ID: a real matrix
  Conversion,    // RVECTOR and the rest
};

// The table gives only an upper limit for the arguments, because checked_rule demands a right son
// for every function alike. The accepted set applies to each argument separately.
struct FunctionRule {
  Code code;
  int most_arguments;
  unsigned accepted;
  Result result;
};

// The sets already rule out what a result could not express: INTVAL takes no interval and COMPL no
// complex value, and RE, IM, INF and SUP take just the types for which part_of has an answer.
constexpr std::array<FunctionRule, 18> function_rules = {{
    {Code::Intval, 2, bases({Int, Real, RDot, Compl, CDot}), Result::WithInterval},
    {Code::Compl, 2, bases({Int, Real, RDot, Inter, IDot}), Result::WithComplex},
    {Code::Re, 1, bases({Compl, CDot, Cinter, CIDot}), Result::Part},
    {Code::Im, 1, bases({Compl, CDot, Cinter, CIDot}), Result::Part},
    {Code::Inf, 1, bases({Inter, IDot, Cinter, CIDot}), Result::Part},
    {Code::Sup, 1, bases({Inter, IDot, Cinter, CIDot}), Result::Part},
    {Code::Conj, 1, bases({Compl, CDot, Cinter, CIDot}), Result::Same},
    {Code::Transp, 1, any_arith, Result::Matrix},
    {Code::Herm, 1, bases({Compl, Cinter}), Result::Matrix},
    {Code::Id, 2, any_arith, Result::Identity},
    {Code::Rvector, 1, bases({Real}), Result::Conversion},
    {Code::Ivector, 1, bases({Inter}), Result::Conversion},
    {Code::Cvector, 1, bases({Compl}), Result::Conversion},
    {Code::Civector, 1, bases({Cinter}), Result::Conversion},
    {Code::Rmatrix, 1, bases({Real}), Result::Conversion},
    {Code::Imatrix, 1, bases({Inter}), Result::Conversion},
    {Code::Cmatrix, 1, bases({Compl}), Result::Conversion},
    {Code::Cimatrix, 1, bases({Cinter}), Result::Conversion},
}};

// The real or imaginary part, or a bound, of a value of each type.
constexpr Base part_of(Code function, Base base) {
  // The two ways of splitting a complex interval differ: RE and IM leave an interval, INF and SUP
  // a complex number. So INF of Cinter is Compl, while RE of Cinter is Inter. None marks pairs
  // that the accepted sets exclude.
  const bool complex_part = function == Code::Re || function == Code::Im;
  switch (base) {
    case Compl: return complex_part ? Real : None;
    case CDot: return complex_part ? RDot : None;
    case Inter: return complex_part ? None : Real;
    case IDot: return complex_part ? None : RDot;
    case Cinter: return complex_part ? Inter : Compl;
    case CIDot: return complex_part ? IDot : CDot;
    default: return None;
  }
}

// Flattens the comma list, which nests to the right: Comma(a, Comma(b, c)) gives a, b, c in source
// order. A single argument has no Comma above it and is added after the loop.
std::vector<worknode*> arguments_of(worknode* function) {
  std::vector<worknode*> arguments;
  worknode* list = function->right;
  for (; is_op(list, Code::Comma); list = list->right)
    if (list->left) arguments.push_back(list->left);
  if (list) arguments.push_back(list);
  return arguments;
}

bool is_accepted(const FunctionRule& rule, Base base) {
  return (rule.accepted >> static_cast<unsigned>(base) & 1u) != 0;
}

// The rule of a standard function whose arguments are all fit for it; null, reported, when one
// is not, or when there are too many.
const FunctionRule* checked_rule(worknode* node, const std::vector<worknode*>& arguments) {
  if (node->left || !node->right) {
    d_error(flag::the_node, node->left ? 25 : 24, node);
    return nullptr;
  }
  // A bad argument is only noted at first, so that the remaining ones and the number of arguments
  // are still checked and reported in the same pass.
  bool failed = false;
  for (worknode* argument : arguments) {
    if (argument->kind == Kind::None) {
      // Kind::None means that the symbol was reported when the node was classified, so the
      // function fails without a second message.
      failed = true;
    } else if (argument->kind != Kind::Const && argument->kind != Kind::Var &&
               argument->kind != Kind::Func) {
      d_error(flag::the_node, 19, argument);
      failed = true;
    }
  }
  const FunctionRule* rule = nullptr;
  for (const FunctionRule& row : function_rules)
    if (row.code == node->code) rule = &row;
  if (!rule) {
    d_check("Illegal function name in 'd_calcfunc()' !", node);
    return nullptr;
  }
  if (static_cast<int>(arguments.size()) > rule->most_arguments) {
    d_error(0, 5, node);
    return nullptr;
  }
  // Base types are looked at only when the kind of every argument is right.
  if (failed) return nullptr;
  for (worknode* argument : arguments) {
    // An untyped argument has had its report; giving up here leaves the function untyped as well,
    // and its fathers quiet.
    if (argument->basetype == None) return nullptr;
    if (!is_accepted(*rule, argument->basetype)) {
      d_error(flag::the_node | flag::no_base, 6, argument);
      failed = true;
    }
  }
  return failed ? nullptr : rule;
}

// The type and structure of a standard function's result, by its rule.
void type_function_result(worknode* node, const FunctionRule* rule,
                          const std::vector<worknode*>& arguments) {
  worknode* first = arguments.front();
  // Checks the first argument alone, which is enough for its users: TRANSP, HERM and the
  // conversions take one argument at most.
  const auto require = [&](Structure structure, int number) {
    if (first->structure == structure) return true;
    d_error(flag::the_node | flag::no_structure, number, first);
    return false;
  };
  switch (rule->result) {
    case Result::WithInterval:
    case Result::WithComplex: {
      const Base with = rule->result == Result::WithInterval ? Inter : Compl;
      if (arguments.size() == 2) {
        if (first->structure != arguments[1]->structure) return d_error(0, 9, node);
        // The arguments are combined first, then joined with the type the function adds. INTVAL of
        // an Int and a Real gives Real, and with Inter this becomes Inter; INTVAL of one Compl
        // value gives Cinter.
        node->basetype = d_oparith(with, d_oparith(first->basetype, arguments[1]->basetype));
      } else {
        node->basetype = d_oparith(with, first->basetype);
      }
      node->structure = first->structure;
      return;
    }
    case Result::Part:
      node->basetype = part_of(node->code, first->basetype);
      node->structure = first->structure;
      return;
    case Result::Same:
      node->basetype = first->basetype;
      node->structure = first->structure;
      return;
    case Result::Matrix:
      node->basetype = first->basetype;
      // HERM's type is known even when its argument is no matrix.
      if (!require(Structure::Matrix, 7) && node->code != Code::Herm) return;
      node->structure = Structure::Matrix;
      return;
    case Result::Identity:
      // ID is stricter than the general check: a constant is refused, and every argument must be a
      // matrix. The arguments' base types have no influence, since the result is Real in each
      // case.
      for (worknode* argument : arguments) {
        if (argument->kind != Kind::Var && argument->kind != Kind::Func) {
          d_error(flag::the_node, 20, argument);
          return;
        }
        if (argument->structure != Structure::Matrix) {
          d_error(flag::the_node | flag::no_structure, 7, argument);
          return;
        }
      }
      node->basetype = Real;
      node->structure = Structure::Matrix;
      return;
    case Result::Conversion: {
      const Conversion* row = conversion(node->code);
      // Only a variable can be converted, as it is the variable that d_calcvar lets through as a
      // partial array because of this father.
      if (first->kind != Kind::Var) return d_error(flag::the_node, 18, first);
      if (!require(row->structure, row->structure == Structure::Vector ? 8 : 7)) return;
      node->basetype = first->basetype;
      node->structure = row->structure;
      return;
    }
  }
}

void d_calcfunc(worknode* node) {
  // When checked_rule returns null the node is left as it is, without a type, and what is wrong
  // has been reported.
  const std::vector<worknode*> arguments = arguments_of(node);
  if (const FunctionRule* rule = checked_rule(node, arguments))
    type_function_result(node, rule, arguments);
}

// ---- Operators ----------------------------------------------------------------------------------

worknode* without_signs(worknode* node) {
  while (is_op(node, Code::UnaryPlus) || is_op(node, Code::UnaryMinus)) node = node->right;
  // May be null, when a sign has no operand; callers test for that before they look at the result.
  return node;
}

// Gives the type after rounding. The plain # keeps the exact sum and so yields a dot type,
// SharpInterval encloses it in an interval, and the other three round to Real or Compl.
void d_csharp(worknode* node) {
  // A #-expression inside another has been reported as such by the outer one.
  if (node->father) return;
  if (node->left || !node->right) return d_error(flag::the_node, 25, node);
  const worknode* operand = node->right;
  const Base base = operand->basetype;
  // The structure is taken over early and set back to None on the error paths that follow, so a
  // refused expression does not keep a structure.
  node->structure = operand->structure;
  if (base > CIDot) {
    node->structure = Structure::None;
    return d_error(flag::no_base, 11, node);
  }
  if (base == None) return;
  switch (node->code) {
    case Code::Sharp: {
      // Indexed by the enumerator's value, so the entries follow the order of Base from None to
      // CIDot. Int, Real and RDot give RDot, for example, and Inter gives IDot. The base > CIDot
      // test above keeps the index within the ten entries.
      constexpr std::array<Base, 10> exact = {None, RDot, RDot, RDot,  CDot,
                                              CDot, IDot, IDot, CIDot, CIDot};
      if (operand->structure != Structure::Scalar) {
        node->structure = Structure::None;
        return d_error(flag::no_structure, 12, node);
      }
      node->basetype = exact[static_cast<size_t>(base)];
      return;
    }
    case Code::SharpInterval:
      // Every arithmetic type can be enclosed, point values included: Real becomes Inter and Compl
      // becomes Cinter. Vectors and matrices keep their structure.
      node->basetype =
          (base == Compl || base == CDot || base == Cinter || base == CIDot) ? Cinter : Inter;
      return;
    default:
      // At this point base is neither None nor beyond CIDot, so this branch means Int, Real or
      // RDot. The interval types fall to the last branch, since a single rounded number cannot
      // stand for them.
      if (base <= RDot) {
        node->basetype = Real;
      } else if (base == Compl || base == CDot) {
        node->basetype = Compl;
      } else {
        node->structure = Structure::None;
        d_error(flag::no_base, 11, node);
      }
      return;
  }
}

void d_cmonadic(worknode* node) {
  if (node->left || !node->right) return d_error(flag::the_node, 25, node);
  // An untyped operand is passed on as it is, so a sign neither hides a failure nor reports it
  // again.
  node->basetype = node->right->basetype;
  node->structure = node->right->structure;
}

bool is_valid_summand(const worknode* operand) {
  if (operand->kind == Kind::Var || operand->kind == Kind::Func || operand->kind == Kind::Const)
    return true;
  return is_op(operand, Code::Times) || is_op(operand, Code::Sum) || is_op(operand, Code::Plus) ||
         is_op(operand, Code::Minus);
}

// Both operands are checked before giving up, so one call can report two bad ones. Signs are
// skipped for the check of the kind only; the types come from the sons themselves, to which
// d_cmonadic has carried them up.
void d_cadditive(worknode* node) {
  if (!node->left || !node->right) return d_error(flag::the_node, 25, node);
  bool valid = true;
  for (worknode* son : {node->left, node->right}) {
    worknode* operand = without_signs(son);
    if (!operand || is_rounding(operand) || operand->kind == Kind::None) {
      // A nested rounding is reported once by d_maketree at the root, and a node of Kind::None
      // when it was classified.
      valid = false;  // reported as what it is
    } else if (!is_valid_summand(operand)) {
      d_error(flag::the_node, 19, operand);
      valid = false;
    }
  }
  if (!valid) return;
  if (node->left->structure != node->right->structure) return d_error(flag::no_structure, 13, node);
  node->basetype = d_oparith(node->left->basetype, node->right->basetype);
  node->structure = node->left->structure;
}

// The usual rules of linear algebra: a scalar leaves the other structure as it is, vector times
// vector is a scalar, matrix times vector a vector. Vector times matrix has no result and gives
// None, as does an unknown structure on either side.
Structure product_structure(Structure left, Structure right) {
  using enum Structure;
  if (left == None || right == None) return None;
  if (left == Scalar) return right;
  if (right == Scalar) return left;
  if (left == Vector) return right == Vector ? Scalar : None;
  return right == Matrix ? Matrix : Vector;
}

// Factors must be variables, functions or constants, apart from signs. A product as a factor, as
// in (a * b) * c, is therefore refused, and so is a sum.
void d_cmult(worknode* node) {
  if (!node->left || !node->right) return d_error(flag::the_node, 25, node);
  bool valid = true;
  for (worknode* son : {node->left, node->right}) {
    worknode* factor = without_signs(son);
    if (!factor || is_rounding(factor) || factor->kind == Kind::None) {
      valid = false;  // reported as what it is
    } else if (factor->kind != Kind::Var && factor->kind != Kind::Func &&
               factor->kind != Kind::Const) {
      d_error(flag::the_node, 19, factor);
      valid = false;
    }
  }
  if (!valid) return;
  const worknode *left = node->left, *right = node->right;
  const Structure structure = product_structure(left->structure, right->structure);
  // None can also come from a factor that failed before; only when both structures are known is
  // the combination itself at fault and worth a report.
  if (structure == Structure::None && left->structure != Structure::None &&
      right->structure != Structure::None)
    return d_error(flag::no_structure, 15, node);
  if (is_dot_type(left->basetype) || is_dot_type(right->basetype))
    return d_error(flag::no_base, 14, node);
  node->structure = structure;
  node->basetype = d_oparith(left->basetype, right->basetype);
}

// Types the start of a loop, with the loop variable on the left and the start value on the right.
// As d_intexpr gives a bound no type but Int scalar, the comparison below also forces a typed loop
// variable to be an INTEGER scalar.
void d_cassign(worknode* node) {
  if (!node->left || !node->right) return d_error(flag::the_node, 25, node);
  if (node->left->kind != Kind::Var) return d_error(flag::the_node, 18, node->left);
  check_integer_bound(node->right);
  if (node->left->basetype != node->right->basetype ||
      node->left->structure != node->right->structure)
    return d_error(flag::no_structure | flag::no_base, 17, node);
  node->basetype = node->right->basetype;
  node->structure = node->right->structure;
}

// The left son is the limit and the right son the summand. The node takes the summand's type,
// which d_csum then hands up to the sum; after a bad limit it stays untyped without a further
// report.
void d_cto(worknode* node) {
  if (!node->left) return d_error(flag::the_node, 26, node);
  if (!node->right) return d_error(flag::the_node, 25, node);
  if (node->left->kind != Kind::Expr) return d_error(flag::the_node, 26, node->left);
  check_integer_bound(node->left);
  if (!is_int_scalar(node->left)) return;
  node->basetype = node->right->basetype;
  node->structure = node->right->structure;
}

// Expects the shape Sum(Assign(variable, start), To(limit, summand)), with Downto allowed for To.
// The left side only has to be in order; the type of the sum is that of its right son, which
// carries the summand's type.
void d_csum(worknode* node) {
  worknode* assign = node->left;
  if (!assign) return d_error(flag::the_node, 16, node);
  if (!assign->left) return d_error(flag::the_node, 18, assign);
  if (!assign->right) return d_error(flag::the_node, 26, assign);
  if (!is_int_scalar(assign)) {
    // A loop variable that is no INTEGER, or a failed start value, has been reported above.
    if (assign->basetype != None && assign->structure != Structure::None)
      d_error(flag::the_node, 16, assign);
    return;
  }
  if (assign->right->kind != Kind::Expr) return d_error(flag::the_node, 26, assign->right);
  if (!node->right) return d_error(flag::the_node, 23, node);
  if (!is_op(node->right, Code::To) && !is_op(node->right, Code::Downto))
    return d_error(flag::the_node, 23, node->right);
  node->basetype = node->right->basetype;
  node->structure = node->right->structure;
}

void d_calcop(worknode* node) {
  switch (node->code) {
    case Code::Sharp:
    case Code::SharpNearest:
    case Code::SharpUp:
    case Code::SharpDown:
    case Code::SharpInterval: return d_csharp(node);
    case Code::Plus:
    case Code::Minus: return d_cadditive(node);
    case Code::Times: return d_cmult(node);
    case Code::UnaryPlus:
    case Code::UnaryMinus: return d_cmonadic(node);
    case Code::Sum: return d_csum(node);
    case Code::Assign: return d_cassign(node);
    case Code::To:
    case Code::Downto: return d_cto(node);
    // A Comma has no type of its own; the function above it collects the arguments through
    // arguments_of.
    case Code::Comma: return;
    default: return d_check("'d_calcop()' -> Illegal operator !", node);
  }
}

// Must run after the sons are complete, since functions and operators read their sons' types.
// Constants have been typed by d_namekind already.
void d_calcresult(worknode* node) {
  switch (node->kind) {
    case Kind::Const: return;
    case Kind::Var: return d_calcvar(node);
    case Kind::Func: return d_calcfunc(node);
    case Kind::Op: return d_calcop(node);
    case Kind::Expr: return d_intexpr(node);
    case Kind::None: return;  // an illegal symbol, reported
  }
}

// Searches the parse tree rather than the work tree, so a rounding hidden in an index expression
// or a loop bound is found too, though no work nodes are made for those parts.
bool d_hasdot(const binnode* node) {
  if (!node) return false;
  if (is_rounding(binkind(node))) return true;
  return d_hasdot(binleft(node)) || d_hasdot(binright(node));
}

// ---- Loop variables -----------------------------------------------------------------------------

const binnode* loop_variable(const worknode* sum) {
  // Reads what d_calcvar stored, so it is of use only on a typed tree. Null means that there is
  // nothing to compare.
  const worknode* assign = sum->left;
  return assign && assign->left ? assign->left->info.variable : nullptr;
}

// The vector is a stack of the sums around the current node. The search stops at the first reuse,
// so at most one is reported in a call.
bool reuses_loop(const worknode* node, std::vector<const worknode*>& enclosing) {
  if (!node) return false;
  if (is_op(node, Code::Comma) || is_op(node, Code::Plus) || is_op(node, Code::Minus) ||
      is_op(node, Code::Times))
    return reuses_loop(node->left, enclosing) || reuses_loop(node->right, enclosing);
  if (is_op(node, Code::Sum)) {
    const binnode* variable = loop_variable(node);
    for (const worknode* outer : enclosing) {
      if (variable && binsametree(variable, loop_variable(outer))) {
        d_error(flag::the_node, 10, outer->left);
        return true;
      }
    }
    // Pushed only while the summand is searched and popped again afterwards. Two sums side by side
    // may thus use the same variable, whereas a sum over i inside another sum over i is caught.
    enclosing.push_back(node);
    const bool reused = reuses_loop(node->right, enclosing);
    enclosing.pop_back();
    return reused;
  }
  // Roundings, signs, functions and To or Downto nodes are followed to the right only. The left
  // son of a To is the limit, which is kept as one opaque expression.
  return reuses_loop(node->right, enclosing);
}

}  // namespace

// Classifies a node on the way down and types it on the way up. Called with a null father for the
// root, and with the new node as father for each son.
worknode* d_maketree(binnode* parse, worknode* father) {
  check_stack();
  worknode* node = d_allocnode();
  node->father = father;
  const Position position = binpos(parse);
  node->line = position.line;
  node->column = static_cast<std::uint8_t>(position.column);
  const AtPosition there(position);
  d_namekind(node, parse);
  // Only the root looks for nested roundings, and its search covers everything below it; repeating
  // this in the sons would report the same one several times.
  if (!father) {
    if (binleft(parse) || !binright(parse)) d_error(0, 25, node);
    if (d_hasdot(binright(parse))) d_error(flag::the_node, 2, node);
  }
  // Variables and loop bounds keep their parse subtree whole, as d_calcvar and d_intexpr work on
  // that directly, and an illegal symbol is not followed further.
  if (node->namekind != NameKind::Parse && node->namekind != NameKind::Info &&
      node->kind != Kind::None) {
    if (binnode* left = binleft(parse)) node->left = d_maketree(left, node);
    if (binnode* right = binright(parse)) node->right = d_maketree(right, node);
  }
  d_calcresult(node);
  return node;
}

// To be called on a tree from d_maketree, once the loop variables have their description. Returns
// true when a sum reuses the variable of a sum around it, which has then been reported.
bool d_checkloops(worknode* root) {
  std::vector<const worknode*> enclosing;
  return reuses_loop(root, enclosing);
}

}  // namespace korc::dot
