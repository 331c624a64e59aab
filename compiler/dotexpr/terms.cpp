// The statements that add one term of a normalised #-expression to the accumulators, or subtract
// it: an operand with the routines for a sum, a product with those for an exact product, a SUM as
// a loop around its summand, and vector and matrix products with a loop over the inner index.
// Operands are formed element by element, and one component at a time where the accumulators
// take the parts of a value separately.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc::dot {
namespace {

using enum Base;

constexpr std::string_view this_file = "DP_GEN_2";

// ---- Which routine accumulates which term -------------------------------------------------------

// The accumulators, by the type of the sum: a real sum, a complex one (a1 real, a2 imaginary
// part), an interval one (a1 lower, a2 upper bound) or a complex interval one (a1 and a2 the real
// and imaginary lower bounds, a3 and a4 the upper ones).
enum class Sum { Real, Complex, Interval, Cinterval };

// An operand, by the routines that take it: INTEGER and REAL, DOTPRECISION, COMPLEX, INTERVAL,
// CINTERVAL.
enum class Operand { R, D, C, I, Z };

struct Call {
  std::string_view add, subtract;   // empty for no call
  std::array<int, 4> accumulators;  // 0 for none
  bool swapped = false;             // the second operand goes first
};

struct SimpleRule {
  Sum sum;
  Operand term;
  Call first, second;
};

struct ProductRule {
  Sum sum;
  Operand left, right;
  Call first, second;
};

constexpr Call radd(int a) { return {"d_radd", "d_rsub", {a, 0, 0, 0}}; }
constexpr Call dadd(int a) { return {"d_dadd", "d_dsub", {a, 0, 0, 0}}; }
constexpr Call cadd(int re, int im) { return {"c_cadd", "c_csub", {re, im, 0, 0}}; }

constexpr std::array<SimpleRule, 12> simple_rules = {{
    {Sum::Real, Operand::R, radd(1), {}},
    {Sum::Real, Operand::D, dadd(1), {}},
    {Sum::Complex, Operand::R, radd(1), {}},
    {Sum::Complex, Operand::D, dadd(1), {}},
    {Sum::Complex, Operand::C, cadd(1, 2), {}},
    {Sum::Interval, Operand::R, radd(1), radd(2)},
    {Sum::Interval, Operand::D, dadd(1), dadd(2)},
    {Sum::Interval, Operand::I, {"i_iadd", "i_isub", {1, 2, 0, 0}}, {}},
    {Sum::Cinterval, Operand::R, radd(1), radd(3)},
    {Sum::Cinterval, Operand::D, dadd(1), dadd(3)},
    {Sum::Cinterval, Operand::C, cadd(1, 2), cadd(3, 4)},
    {Sum::Cinterval, Operand::I, {"i_iadd", "i_isub", {1, 3, 0, 0}}, {}},
}};
constexpr SimpleRule cinterval_sum_rule = {
    Sum::Cinterval, Operand::Z, {"z_zadd", "z_zsub", {1, 2, 3, 4}}, {}};

constexpr Call padd(int a, bool swapped = false) {
  return {"d_padd", "d_psub", {a, 0, 0, 0}, swapped};
}
constexpr Call rcad(int re, int im, bool swapped = false) {
  return {"c_rcad", "c_rcsb", {re, im, 0, 0}, swapped};
}
constexpr Call cpadd(int re, int im) { return {"c_padd", "c_psub", {re, im, 0, 0}}; }
constexpr Call riad(int inf, int sup, bool swapped = false) {
  return {"i_riad", "i_risb", {inf, sup, 0, 0}, swapped};
}
constexpr Call ipadd(int inf, int sup) { return {"i_padd", "i_psub", {inf, sup, 0, 0}}; }
constexpr Call z(std::string_view add, std::string_view subtract, bool swapped = false) {
  return {add, subtract, {1, 2, 3, 4}, swapped};
}

constexpr std::array<ProductRule, 25> product_rules = {{
    {Sum::Real, Operand::R, Operand::R, padd(1), {}},
    {Sum::Complex, Operand::R, Operand::R, padd(1), {}},
    {Sum::Complex, Operand::R, Operand::C, rcad(1, 2), {}},
    {Sum::Complex, Operand::C, Operand::R, rcad(1, 2, true), {}},
    {Sum::Complex, Operand::C, Operand::C, cpadd(1, 2), {}},
    {Sum::Interval, Operand::R, Operand::R, padd(1), padd(2)},
    {Sum::Interval, Operand::R, Operand::I, riad(1, 2), {}},
    {Sum::Interval, Operand::I, Operand::R, riad(1, 2, true), {}},
    {Sum::Interval, Operand::I, Operand::I, ipadd(1, 2), {}},
    {Sum::Cinterval, Operand::R, Operand::R, padd(1), padd(3)},
    {Sum::Cinterval, Operand::R, Operand::C, rcad(1, 2), rcad(3, 4)},
    {Sum::Cinterval, Operand::R, Operand::I, riad(1, 3), {}},
    {Sum::Cinterval, Operand::R, Operand::Z, z("z_rzad", "z_rzsb"), {}},
    {Sum::Cinterval, Operand::C, Operand::R, rcad(1, 2, true), rcad(3, 4, true)},
    {Sum::Cinterval, Operand::C, Operand::C, cpadd(1, 2), cpadd(3, 4)},
    {Sum::Cinterval, Operand::C, Operand::I, z("z_ciad", "z_cisb"), {}},
    {Sum::Cinterval, Operand::C, Operand::Z, z("z_czad", "z_czsb"), {}},
    {Sum::Cinterval, Operand::I, Operand::R, riad(1, 3, true), {}},
    {Sum::Cinterval, Operand::I, Operand::C, z("z_ciad", "z_cisb", true), {}},
    {Sum::Cinterval, Operand::I, Operand::I, ipadd(1, 3), {}},
    {Sum::Cinterval, Operand::I, Operand::Z, z("z_izad", "z_izsb"), {}},
    {Sum::Cinterval, Operand::Z, Operand::R, z("z_rzad", "z_rzsb", true), {}},
    {Sum::Cinterval, Operand::Z, Operand::C, z("z_czad", "z_czsb", true), {}},
    {Sum::Cinterval, Operand::Z, Operand::I, z("z_izad", "z_izsb", true), {}},
    {Sum::Cinterval, Operand::Z, Operand::Z, z("z_padd", "z_psub"), {}},
}};

bool sum_of(Base base, Sum& sum) {
  switch (base) {
    case Int:
    case Real:
    case RDot: sum = Sum::Real; return true;
    case Compl: sum = Sum::Complex; return true;
    case Inter: sum = Sum::Interval; return true;
    case Cinter: sum = Sum::Cinterval; return true;
    default: return false;
  }
}

bool operand_of(Base base, Operand& operand) {
  switch (base) {
    case Int:
    case Real: operand = Operand::R; return true;
    case RDot: operand = Operand::D; return true;
    case Compl: operand = Operand::C; return true;
    case Inter: operand = Operand::I; return true;
    case Cinter: operand = Operand::Z; return true;
    default: return false;
  }
}

binnode* accumulation(const Call& call, binnode* x, binnode* y) {
  if (call.add.empty()) return nullptr;
  binnode* statement = d_mkcall(frame.adding ? call.add : call.subtract, {});
  std::vector<binnode*> arguments;
  for (const int index : call.accumulators)
    if (index) arguments.push_back(d_accuaddr(index));
  binnode* first = call.swapped ? y : x;
  binnode* second = call.swapped ? x : y;
  arguments.push_back(first);
  if (second) arguments.push_back(second);
  binappend(statement, binlist(Sym::Comma, arguments));
  return statement;
}

// ---- Forming operands ---------------------------------------------------------------------------

// What is wanted of an operand.
struct Request {
  Structure structure = Structure::Scalar;
  Base type = AnyArith;  // the whole element, or for a part or a bound the type it is taken of
  Sym component = Sym::Unknown;  // Re or Im
  Sym bound = Sym::Unknown;      // Inf or Sup
  Name row = Name::None;
  Name column = Name::None;
  bool identity = false;  // the operand turned out to be an element of an identity matrix
};

binnode* unknown_operand() { return d_mkreal("???"); }

// The checks that the operands formed since the last take_checks need before they are used: that
// the bounds of each INTVAL(a, b) are in order.
binnode* operand_checks = nullptr;

binnode* take_checks() { return std::exchange(operand_checks, nullptr); }

void add_check(binnode* check) {
  for (const binnode* earlier : binelements(Sym::Semicolon, operand_checks))
    if (binsametree(earlier, check)) return;
  d_appendstm(operand_checks, check);
}

// The element of a described variable at the request's indices, and its part.
binnode* d_gvarelem(const VarInfo& info, const Request& request) {
  if (!info.variable) {
    d_check("'d_gvarelem()': pointer to variable is NIL !", nullptr, this_file);
    return unknown_operand();
  }
  if (info.numdim >= 1 && info.rowptr) binupsym(info.rowptr, request.row);
  if (info.numdim == 2 && info.colptr) binupsym(info.colptr, request.column);
  binnode* element = bincopy(info.variable);
  const auto select = [](binnode* value, Sym field) { return binselect(value, nameof(field)); };
  switch (request.type) {
    case Int: return d_mkcall("r_flot", {element});
    case Compl:
      return request.component == Sym::Unknown ? element : select(element, request.component);
    case Inter: return request.bound == Sym::Unknown ? element : select(element, request.bound);
    case Cinter:
      if (request.component != Sym::Unknown) element = select(element, request.component);
      if (request.bound != Sym::Unknown) element = select(element, request.bound);
      return element;
    default: return element;
  }
}

binnode* integer_as_real(std::int32_t value) { return d_mkreal(std::to_string(value) + ".0"); }

binnode* constant_operand(const worknode* node) {
  if (node->namekind == NameKind::Value) return integer_as_real(node->value);
  return d_mkreal(node->text);
}

bool is_conditional(const binnode* node) {
  return binkind(node) == Sym::If && binkind(binright(node)) == Sym::Else;
}

// ID: 1 on the diagonal and 0 elsewhere.
binnode* d_gidcall(const Request& request) {
  if (request.row == Name::None || request.column == Name::None) {
    d_check(request.row == Name::None ? "'d_gidcall()': no row defined in info block !"
                                      : "'d_gidcall()': no column defined in info block !",
            nullptr, this_file);
    return unknown_operand();
  }
  if (request.component == Sym::Im && (request.type == Compl || request.type == Cinter))
    return d_mkreal("0.0");
  return binjoin(Sym::If, d_mkequal(d_sym(request.row), d_sym(request.column)),
                 binjoin(Sym::Else, d_mkreal("1.0"), d_mkreal("0.0")));
}

std::vector<const worknode*> arguments_of(const worknode* function) {
  std::vector<const worknode*> arguments;
  const worknode* list = function->right;
  for (; is_op(list, Code::Comma); list = list->right)
    if (list->left) arguments.push_back(list->left);
  if (list) arguments.push_back(list);
  return arguments;
}

binnode* d_gfuncarg(const worknode* node, Request request, bool& adding);

bool has_imaginary_part(Base base) {
  return base == Compl || base == CDot || base == Cinter || base == CIDot;
}

// The argument of a conversion function, as the type it converts to.
constexpr std::array<std::pair<Code, Base>, 8> conversion_types = {{{Code::Rvector, Real},
                                                                    {Code::Rmatrix, Real},
                                                                    {Code::Ivector, Inter},
                                                                    {Code::Imatrix, Inter},
                                                                    {Code::Cvector, Compl},
                                                                    {Code::Cmatrix, Compl},
                                                                    {Code::Civector, Cinter},
                                                                    {Code::Cimatrix, Cinter}}};

// The part of -x that the request wants is minus a part of x: its bounds change places, for the
// lower bound of -x is minus the upper bound of x.
void negate(Request& request, bool& adding) {
  adding = !adding;
  if (request.bound == Sym::Inf)
    request.bound = Sym::Sup;
  else if (request.bound == Sym::Sup)
    request.bound = Sym::Inf;
}

// The part of an argument that the request wants, of the argument's own type.
binnode* argument_part(const worknode* argument, Request request) {
  request.type = argument->basetype;
  bool adding = true;
  binnode* part = d_gfuncarg(argument, request, adding);
  return adding ? part : binjoin(Sym::UnaryMinus, nullptr, part);
}

binnode* function_component(const worknode* node, Request request, bool& adding) {
  const std::vector<const worknode*> arguments = arguments_of(node);
  if (arguments.empty()) return unknown_operand();
  const worknode* first = arguments.front();
  const worknode* second = arguments.size() > 1 ? arguments[1] : nullptr;
  switch (node->code) {
    case Code::Intval: {
      const worknode* chosen = second && request.bound == Sym::Sup ? second : first;
      request.bound = Sym::Unknown;
      if (second)
        add_check(d_mkboundcheck(argument_part(first, request), argument_part(second, request)));
      request.type = chosen->basetype;
      return d_gfuncarg(chosen, request, adding);
    }
    case Code::Inf:
    case Code::Sup:
      request.bound = node->code == Code::Inf ? Sym::Inf : Sym::Sup;
      request.type = request.type == Compl ? Cinter : Inter;
      return d_gfuncarg(first, request, adding);
    case Code::Re:
    case Code::Im:
      request.component = node->code == Code::Re ? Sym::Re : Sym::Im;
      request.type = request.type == Inter ? Cinter : Compl;
      return d_gfuncarg(first, request, adding);
    case Code::Conj:
      if (request.component == Sym::Im) negate(request, adding);
      return d_gfuncarg(first, request, adding);
    case Code::Compl: {
      const bool imaginary = request.component == Sym::Im;
      if (!second && imaginary) return d_mkreal("0.0");
      const worknode* chosen = second && imaginary ? second : first;
      request.type = chosen->basetype;
      request.component = Sym::Unknown;
      return d_gfuncarg(chosen, request, adding);
    }
    case Code::Herm:
      if (request.component == Sym::Im) negate(request, adding);
      [[fallthrough]];
    case Code::Transp:
      std::swap(request.row, request.column);
      return d_gfuncarg(first, request, adding);
    case Code::Id: return d_gidcall(request);
    default:
      for (const auto& [function, type] : conversion_types) {
        if (function != node->code) continue;
        request.type = type;
        return d_gfuncarg(first, request, adding);
      }
      d_check("'d_gfuncarg()' -> Illegal function name !", node, this_file);
      return unknown_operand();
  }
}

// One component of a function value: the request carries the part and the indices wanted.
binnode* d_gfuncarg(const worknode* node, Request request, bool& adding) {
  // A real number or an interval is taken as a complex one whose imaginary part is 0.
  if (request.component == Sym::Im && !has_imaginary_part(node->basetype)) return d_mkreal("0.0");
  switch (node->kind) {
    case Kind::Var:
      if (node->basetype == Int) request.type = Int;
      return d_gvarelem(node->info, request);
    case Kind::Const: return constant_operand(node);
    case Kind::Func: return function_component(node, request, adding);
    default:
      d_check("'d_gfuncarg()' -> Illegal node kind !", node, this_file);
      return unknown_operand();
  }
}

bool is_zero_literal(const binnode* node) {
  if (binkind(node) == Sym::UnaryMinus) node = binright(node);
  return binkind(node) == Sym::cRcon && bincharp(node) == "0.0";
}

struct Component {
  Sym component, bound;
};

// The value of a function at the request's element.
// The parts in which a function's element of this type is taken, the prefix of the auxiliary
// that joins them again, and its type; nothing for a type without elements.
struct ElementParts {
  std::vector<Component> components;
  std::string_view prefix;
  Sym auxiliary_type = Sym::Unknown;
};

std::optional<ElementParts> element_parts(Base base) {
  switch (base) {
    case Int:
    case Real: return ElementParts{{{Sym::Unknown, Sym::Unknown}}, {}, Sym::Unknown};
    case Compl:
      return ElementParts{{{Sym::Re, Sym::Unknown}, {Sym::Im, Sym::Unknown}}, "Ch", Sym::Complex};
    case Inter:
      return ElementParts{
          {{Sym::Unknown, Sym::Inf}, {Sym::Unknown, Sym::Sup}}, "Ih", Sym::Interval};
    case Cinter:
      return ElementParts{
          {{Sym::Re, Sym::Inf}, {Sym::Im, Sym::Inf}, {Sym::Re, Sym::Sup}, {Sym::Im, Sym::Sup}},
          "Zh",
          Sym::Cinterval};
    default: return std::nullopt;
  }
}

// An element of ID, alone or with imaginary parts 0, is 1 on the diagonal and 0 elsewhere: it is
// accumulated only on the diagonal, and there a product with it is its other factor. Returns
// whether the values are such an element, and then makes their conditionals 1.
bool take_identity_element(std::vector<binnode*>& values, const std::vector<Component>& parts) {
  for (size_t index = 0; index < values.size(); ++index) {
    const bool imaginary = parts[index].component == Sym::Im;
    if (imaginary ? !is_zero_literal(values[index]) : !is_conditional(values[index])) return false;
  }
  for (binnode*& value : values)
    if (is_conditional(value)) value = d_mkreal("1.0");
  return true;
}

binnode* d_gfuncelem(const worknode* node, Request& request) {
  request.type = node->basetype;
  request.identity = false;
  const std::optional<ElementParts> parts = element_parts(node->basetype);
  if (!parts) {
    d_check("'d_gfunelem()' -> Illegal basetype !", node, this_file);
    return unknown_operand();
  }
  const std::vector<Component>& components = parts->components;

  std::vector<binnode*> values;
  for (const Component& part : components) {
    Request wanted = request;
    wanted.component = part.component;
    wanted.bound = part.bound;
    bool adding = true;
    binnode* value = d_gfuncarg(node, wanted, adding);
    if (!adding) value = binjoin(Sym::UnaryMinus, nullptr, value);
    values.push_back(value);
  }
  request.identity = take_identity_element(values, components);
  if (values.size() == 1) return values.front();

  const Name auxiliary = binlocalvar(parts->prefix, stdtype(parts->auxiliary_type));
  std::vector<binnode*> assignments;
  for (size_t index = 0; index < values.size(); ++index) {
    binnode* designator = d_sym(auxiliary);
    if (components[index].component != Sym::Unknown)
      designator = binselect(designator, nameof(components[index].component));
    if (components[index].bound != Sym::Unknown)
      designator = binselect(designator, nameof(components[index].bound));
    assignments.push_back(d_mkassign(designator, values[index]));
  }
  assignments.push_back(d_sym(auxiliary));
  return binjoin(Sym::LeftParen, nullptr, binlist(Sym::Comma, assignments));
}

// The operand of a constant, a variable or a function at the request's element.
binnode* d_goperand(const worknode* node, Request& request) {
  if (!node) {
    d_check("Check in 'd_goperand()': 'work' is NULL !", nullptr, this_file);
    return unknown_operand();
  }
  const Base requested = request.type;
  binnode* operand = nullptr;
  switch (node->kind) {
    case Kind::Const:
      request.identity = false;
      operand = constant_operand(node);
      break;
    case Kind::Var:
      request.identity = false;
      if (node->basetype == Int) request.type = Int;
      operand = d_gvarelem(node->info, request);
      break;
    case Kind::Func: operand = d_gfuncelem(node, request); break;
    default: d_check("Illegal node kind", node, this_file); operand = unknown_operand();
  }
  request.type = requested;
  return operand;
}

Request element_request(const worknode* node, Name row, Name column) {
  Request request;
  request.structure = node->structure;
  request.row = row;
  request.column = column;
  return request;
}

// ---- Accumulating -------------------------------------------------------------------------------

struct Accumulation {
  bool left_identity = false, right_identity = false;
  Name row = Name::None, column = Name::None;
};

binnode* on_diagonal(binnode* statements, const Accumulation& accumulation) {
  if (!statements || (!accumulation.left_identity && !accumulation.right_identity))
    return statements;
  return d_mkif(d_mkequal(d_sym(accumulation.row), d_sym(accumulation.column)), statements);
}

binnode* simple_accumulation(const worknode* node, Base type, binnode* x,
                             const Accumulation& request) {
  Sum sum;
  Operand term;
  if (!sum_of(frame.sum_base, sum)) {
    d_check("Illegal basetype result of dotexpression", node, this_file);
    return nullptr;
  }
  if (!operand_of(type, term)) {
    d_check("Illegal basetype in simple expression", node, this_file);
    return nullptr;
  }
  const SimpleRule* rule = nullptr;
  for (const SimpleRule& row : simple_rules)
    if (row.sum == sum && row.term == term) rule = &row;
  if (sum == Sum::Cinterval && term == Operand::Z) rule = &cinterval_sum_rule;
  if (!rule) {
    d_check("Illegal basetype in simple expression", node, this_file);
    return nullptr;
  }
  binnode* second_x = rule->second.add.empty() ? nullptr : bincopy(x);
  return on_diagonal(d_stmlist({accumulation(rule->first, x, nullptr),
                                accumulation(rule->second, second_x, nullptr)}),
                     request);
}

binnode* product_accumulation(const worknode* node, binnode* x, binnode* y,
                              const Accumulation& request) {
  Sum sum;
  Operand left, right;
  if (is_dot_type(node->left->basetype) || is_dot_type(node->right->basetype)) {
    d_check("Illegal multiplication with dotprecision type", node, this_file);
    return nullptr;
  }
  if (!sum_of(frame.sum_base, sum)) {
    d_check("Illegal basetype result of dotexpression !", node, this_file);
    return nullptr;
  }
  if (!operand_of(node->left->basetype, left) || !operand_of(node->right->basetype, right)) {
    d_check("Illegal basetype !", node, this_file);
    return nullptr;
  }
  for (const ProductRule& rule : product_rules) {
    if (rule.sum != sum || rule.left != left || rule.right != right) continue;
    binnode* second = nullptr;
    if (!rule.second.add.empty()) second = accumulation(rule.second, bincopy(x), bincopy(y));
    return on_diagonal(d_stmlist({accumulation(rule.first, x, y), second}), request);
  }
  d_check("Illegal basetype !", node, this_file);
  return nullptr;
}

Name inner_counter() { return binlocalvar("Nl", stdtype(Sym::Integer)); }

binnode* inner_loop(Name counter, binnode* width, binnode* body) {
  if (!width) {
    d_check("the inner width of a product is missing", nullptr, this_file);
    return body;
  }
  // The width is worked out once, not again after each term.
  const Name last = binlocalvar("Nw", stdtype(Sym::Integer));
  return d_stmlist(
      {d_mkassign(d_sym(last), width), d_mkfor(d_sym(counter), binnewvalue(0), d_sym(last), body)});
}

// ---- A whole inner product in one call ----------------------------------------------------------

// The routines that add the products of two strided arrays at once, for those that add one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> whole_product_routines = {
    {{"d_padd", "d_pdot"}, {"d_psub", "d_mdot"}}};

// An element y_ynx1(a, counter) or y_ynx2(a, i, j) of an array with a descriptor, in which one
// index is the counter alone and no other mentions it: the element for the counter 0, as `start`,
// and the distance from one element to the next, as `stride`.
bool is_strided(const binnode* element, Name counter, binnode*& start, binnode*& stride) {
  if (binkind(element) != Sym::cCall ||
      (binsym(element) != namelookup("y_ynx1") && binsym(element) != namelookup("y_ynx2")))
    return false;
  start = bincopy(element);
  const std::vector<binnode*> arguments = binelements(Sym::Comma, binright(start));
  int dimension = -1;
  for (size_t index = 1; index < arguments.size(); ++index) {
    if (binkind(arguments[index]) != Sym::cCsymbol) return false;
    if (binsym(arguments[index]) != counter) continue;
    if (dimension >= 0) return false;
    dimension = static_cast<int>(index) - 1;
    binreplace(arguments[index], binnewvalue(0));
  }
  if (dimension < 0) return false;
  binnode* bounds = binjoin(Sym::Index, binselect(bincopy(arguments.front()), namelookup("fd")),
                            binnewvalue(dimension));
  stride = binselect(bounds, namelookup("stride"));
  return true;
}

// d_padd(&a, x, y) or d_psub for each value of the counter from 0 to `width`, as one call.
binnode* whole_product(const binnode* statement, Name counter, const binnode* width) {
  if (binkind(statement) != Sym::cCall) return nullptr;
  const std::vector<binnode*> arguments = binelements(Sym::Comma, binright(statement));
  for (const auto& [single, whole] : whole_product_routines) {
    if (binsym(statement) != namelookup(single) || arguments.size() != 3) continue;
    binnode *x = nullptr, *x_stride = nullptr, *y = nullptr, *y_stride = nullptr;
    if (!is_strided(arguments[1], counter, x, x_stride) ||
        !is_strided(arguments[2], counter, y, y_stride))
      return nullptr;
    binnode* count = binjoin(Sym::Plus, bincopy(width), binnewvalue(1));
    return d_mkcall(
        whole, {bincopy(arguments[0]), binaddress(x), x_stride, binaddress(y), y_stride, count});
  }
  return nullptr;
}

// The inner loop of a product of REAL vectors or matrices as calls that each add the whole sum of
// products, when every statement of its body is one that adds a single product; else null. The
// conformity checks before it stand for the index checks of the elements.
binnode* whole_products(Name counter, const binnode* width, binnode* body) {
  if (!width) return nullptr;
  binnode* calls = nullptr;
  for (const binnode* statement : binelements(Sym::Semicolon, body)) {
    binnode* call = whole_product(statement, counter, width);
    if (!call) return nullptr;
    d_appendstm(calls, call);
  }
  return calls;
}

// The two factors of a product as element accesses: the indices each takes, whether an inner
// counter runs over them, and whether one of them is an element of an identity matrix.
struct Factors {
  Request left, right;
  binnode* x = nullptr;
  binnode* y = nullptr;
  binnode* x_checks = nullptr;  // what x and y need checked first
  binnode* y_checks = nullptr;
  Name counter = Name::None;
  bool loop = false;
};

// False, reported, when the structures of the factors cannot be multiplied.
bool product_factors(const worknode* product, Accumulation& accumulation, Factors& f) {
  const worknode* first = product->left;
  const worknode* second = product->right;
  const Name row = accumulation.row, column = accumulation.column;
  const auto take_left = [&](Name i, Name j) {
    f.left = element_request(first, i, j);
    f.x = d_goperand(first, f.left);
    f.x_checks = take_checks();
  };
  const auto take_right = [&](Name i, Name j) {
    f.right = element_request(second, i, j);
    f.y = d_goperand(second, f.right);
    f.y_checks = take_checks();
  };
  const Structure s1 = first->structure, s2 = second->structure;
  if (s1 == Structure::Scalar) {
    take_left(row, column);
    take_right(row, column);
    accumulation.right_identity = f.right.identity;
  } else if (s1 == Structure::Vector && s2 == Structure::Scalar) {
    take_left(row, Name::None);
    take_right(row, column);
  } else if (s1 == Structure::Vector && s2 == Structure::Vector) {
    f.counter = inner_counter();
    take_left(f.counter, Name::None);
    take_right(f.counter, Name::None);
    f.loop = true;
  } else if (s1 == Structure::Matrix && s2 == Structure::Scalar) {
    take_left(row, column);
    accumulation.left_identity = f.left.identity;
    take_right(row, column);
  } else if (s1 == Structure::Matrix && s2 == Structure::Vector) {
    f.counter = inner_counter();
    take_left(row, f.counter);
    take_right(f.left.identity ? row : f.counter, Name::None);
    f.loop = !f.left.identity;
  } else if (s1 == Structure::Matrix && s2 == Structure::Matrix) {
    f.counter = inner_counter();
    take_left(row, f.counter);
    if (f.left.identity) {
      take_right(row, column);
      accumulation.left_identity = f.right.identity;
    } else {
      take_right(f.counter, column);
      if (f.right.identity)
        take_left(row, column);
      else
        f.loop = true;
    }
  } else {
    d_check(s1 == Structure::Vector ? "Right operand has illegal structure with left = 'd_vector'"
                                    : "Right operand has illegal structure with left = 'd_matrix'",
            product, this_file);
    return false;
  }
  return true;
}

binnode* d_gaddmul(const worknode* product) {
  const worknode* first = product->left;
  const worknode* second = product->right;
  if (!first || !second) {
    d_check(!first ? "'work->left' is NULL" : "'work->right' is NULL", product, this_file);
    return nullptr;
  }
  Accumulation accumulation{false, false, frame.row, frame.column};
  Factors factors;
  if (!product_factors(product, accumulation, factors)) return nullptr;

  // The checks of an identity element are left out: its value is not used, and an INTVAL of such
  // elements has equal bounds.
  binnode* statements = nullptr;
  if (factors.left.identity) {
    statements = d_stmlist(
        {factors.y_checks, simple_accumulation(second, second->basetype, factors.y, accumulation)});
  } else if (factors.right.identity) {
    statements = d_stmlist(
        {factors.x_checks, simple_accumulation(first, first->basetype, factors.x, accumulation)});
  } else {
    statements = d_stmlist({factors.x_checks, factors.y_checks,
                            product_accumulation(product, factors.x, factors.y, accumulation)});
  }
  if (factors.loop) {
    // The inner index runs over the summation range of the first factor as written.
    binnode* width = d_width(first, first->structure == Structure::Vector ? 1 : 2);
    binnode* whole = whole_products(factors.counter, width, statements);
    statements = whole ? whole : inner_loop(factors.counter, width, statements);
  }
  if (!statements) d_check("'result' is NIL", product, this_file);
  return statements;
}

binnode* d_gaddsum(const worknode* sum) {
  const worknode* assign = sum->left;
  const worknode* to = sum->right;
  if (!assign || !assign->left || !assign->right || !to || !to->left || !to->right) {
    d_check("Check in 'd_gaddsum()': 'work' is NULL !", sum, this_file);
    return nullptr;
  }
  binnode* body = d_termchain(to->right);
  // As in a FOR statement, both bounds are worked out once, in their order, and before the
  // control variable changes.
  binnode* start = bincopy(assign->right->parse);
  binnode* limit = bincopy(to->left->parse);
  binnode* bounds = nullptr;
  const auto keep = [&bounds](binnode*& bound, std::string_view prefix) {
    if (binkind(bound) == Sym::cIcon) return;
    const Name variable = binlocalvar(prefix, stdtype(Sym::Integer));
    d_appendstm(bounds, d_mkassign(d_sym(variable), bound));
    bound = d_sym(variable);
  };
  if (binkind(limit) != Sym::cIcon) {
    keep(start, "Nb");
    keep(limit, "Ne");
  }
  binnode* loop =
      d_mkfor(bincopy(assign->left->info.variable), start, limit, body, to->code == Code::Downto);
  if (!loop) d_check("'result' is NIL", sum, this_file);
  return d_stmlist({bounds, loop});
}

binnode* dp2entry(const worknode* term) {
  if (!term) {
    d_check("'work' is NULL", nullptr, this_file);
    return nullptr;
  }
  const bool adding = frame.adding;
  const AtPosition there(workpos(term));
  if (is_op(term, Code::UnaryMinus)) {
    frame.adding = !frame.adding;
    term = term->right;
  }
  binnode* statements = nullptr;
  switch (term->kind) {
    case Kind::Const:
    case Kind::Var:
    case Kind::Func: {
      Request request = element_request(term, frame.row, frame.column);
      binnode* x = d_goperand(term, request);
      statements = d_stmlist(
          {take_checks(), simple_accumulation(term, term->basetype, x,
                                              {false, request.identity, frame.row, frame.column})});
      break;
    }
    case Kind::Op:
      if (term->code == Code::Times) statements = d_gaddmul(term);
      if (term->code == Code::Sum) statements = d_gaddsum(term);
      break;
    default: d_check("Illegal node kind", term, this_file);
  }
  frame.adding = adding;
  return statements;
}

}  // namespace

binnode* d_termchain(worknode* operand) {
  if (!operand) {
    d_check("'work' is NULL !", nullptr, this_file);
    return nullptr;
  }
  if (is_op(operand, Code::Plus) && (!operand->left || !operand->right)) {
    d_check(!operand->right ? "'work->right' is NULL" : "'work->left' is NULL", operand, this_file);
    return nullptr;
  }
  const AtPosition there(workpos(operand));
  binnode* statements = nullptr;
  worknode* node = operand;
  for (; is_op(node, Code::Plus); node = node->left) d_appendstm(statements, dp2entry(node->right));
  d_appendstm(statements, dp2entry(node));
  if (!statements) d_check("'stm_list' is NIL", operand, this_file);
  return statements;
}

}  // namespace korc::dot
