// The frame of the code of one #-expression: its accumulators, its result variable, the element
// loops of a vector or matrix result, the rounding, and the release of the accumulators.
//
// Ownership: the accumulators and the result are auxiliary variables of the routine, which the
// routine releases when it ends. Each run of the statement first lets go of what the last run left
// in them, so that nothing is lost; and the result is handed on as a variable that keeps its
// storage, so that the statement that reads it copies it, and nothing is owned twice.
#include <array>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc::dot {
namespace {

using enum Base;

// How many accumulators a sum of each base type takes.
constexpr int accumulator_count(Base sum) {
  switch (sum) {
    case Int:
    case Real:
    case RDot: return 1;
    case Compl:
    case Inter: return 2;
    case Cinter: return 4;
    default: return 0;
  }
}

// The result variable of each result type, for scalars, vectors and matrices.
struct ResultKind {
  Base result;
  std::string_view prefix[3];
  Sym type[3];
  std::string_view element_type;
};

constexpr std::array<ResultKind, 5> result_kinds = {{
    {Int, {"Rs", "Rv", "Rm"}, {Sym::Real, Sym::Rvector, Sym::Rmatrix}, "a_real"},
    {Real, {"Rs", "Rv", "Rm"}, {Sym::Real, Sym::Rvector, Sym::Rmatrix}, "a_real"},
    {Compl, {"Cs", "Cv", "Cm"}, {Sym::Complex, Sym::Cvector, Sym::Cmatrix}, "a_cmpx"},
    {Inter, {"Is", "Iv", "Im"}, {Sym::Interval, Sym::Ivector, Sym::Imatrix}, "a_intv"},
    {Cinter, {"Zs", "Zv", "Zm"}, {Sym::Cinterval, Sym::Civector, Sym::Cimatrix}, "a_cinv"},
}};

const ResultKind* result_kind(Base result) {
  for (const ResultKind& row : result_kinds)
    if (row.result == result) return &row;
  return nullptr;
}

// The rounding of the sum into the destination, by the rounding symbol and the sum's base type.
struct Rounding {
  Code symbol;
  Base sum;
  std::string_view routine;
  std::array<int, 4> accumulators;  // 0 for none
};

constexpr std::array<Rounding, 10> roundings = {{
    {Code::SharpNearest, Real, "d_stan", {1, 0, 0, 0}},
    {Code::SharpNearest, Compl, "c_stan", {1, 2, 0, 0}},
    {Code::SharpUp, Real, "d_stau", {1, 0, 0, 0}},
    {Code::SharpUp, Compl, "c_stau", {1, 2, 0, 0}},
    {Code::SharpDown, Real, "d_stad", {1, 0, 0, 0}},
    {Code::SharpDown, Compl, "c_stad", {1, 2, 0, 0}},
    {Code::SharpInterval, Real, "i_ista", {1, 1, 0, 0}},
    {Code::SharpInterval, Compl, "z_zsta", {1, 2, 1, 2}},
    {Code::SharpInterval, Inter, "i_ista", {1, 2, 0, 0}},
    {Code::SharpInterval, Cinter, "z_zsta", {1, 2, 3, 4}},
}};

// Int and r_dot sums round like real ones.
constexpr Base rounding_class(Base sum) { return sum == Int || sum == RDot ? Real : sum; }

void d_typecheck(const worknode* node) {
  if (!node) return;
  if (node->basetype == CDot || node->basetype == IDot || node->basetype == CIDot)
    d_criterr("Type not yet implemented !", node);
  d_typecheck(node->left);
  d_typecheck(node->right);
}

binnode* cast(std::string_view type, binnode* operand) {
  binnode* node = binnew(Sym::RightParen);
  binlside(node, binnewsym(namelookup(type)));
  binappend(node, operand);
  return node;
}

binnode* descriptor_bound(Name result, int dimension, bool upper) {
  binnode* fields = binselect(d_sym(result), namelookup("fd"));
  binnode* entry = binjoin(Sym::Index, fields, binnewvalue(dimension));
  return binselect(entry, namelookup(upper ? "ubound" : "lbound"));
}

// The elements of a vector or matrix result, 0 to Nn by 0 to Nm. What the last run left in it goes
// first.
binnode* d_resinit(Name result, Structure structure, std::string_view element_type,
                   const ResultWidths& widths) {
  const int dimensions = structure == Structure::Matrix ? 2 : 1;
  binnode* list = d_mkcall("y_free", {cast("a_VOID", binaddress(d_sym(result)))});
  const Name upper[2] = {widths.rows, widths.columns};
  for (int dimension = 0; dimension < dimensions; ++dimension) {
    d_appendstm(list, d_mkassign(descriptor_bound(result, dimension, false), binnewvalue(0)));
    d_appendstm(list,
                d_mkassign(descriptor_bound(result, dimension, true), d_sym(upper[dimension])));
  }
  binnode* size = binnew(Sym::Sizeof);
  binappend(size, binnewsym(namelookup(element_type)));
  d_appendstm(list, d_mkcall("y_init", {cast("a_VOID", binaddress(d_sym(result))),
                                        cast("a_byte", binnewvalue(dimensions)), size}));
  return list;
}

binnode* destination(Name result, Structure structure) {
  switch (structure) {
    case Structure::Vector: return d_mkcall("y_ynx1", {d_sym(result), d_sym(frame.row)});
    case Structure::Matrix:
      return d_mkcall("y_ynx2", {d_sym(result), d_sym(frame.row), d_sym(frame.column)});
    default: return d_sym(result);
  }
}

binnode* d_round(const worknode* root, Name result, Structure structure) {
  if (root->code == Code::Sharp) return nullptr;
  for (const Rounding& row : roundings) {
    if (row.symbol != root->code || row.sum != rounding_class(frame.sum_base)) continue;
    const int count = row.accumulators[2] ? 4 : row.accumulators[1] ? 2 : 1;
    binnode* call = d_mkcall(row.routine, {});
    std::vector<binnode*> arguments;
    for (int index = 0; index < count; ++index)
      arguments.push_back(d_accu(row.accumulators[static_cast<size_t>(index)]));
    binappend(call, binlist(Sym::Comma, arguments));
    return d_mkassign(destination(result, structure), call);
  }
  d_check("Illegal rounding symbol or base", root);
  return nullptr;
}

// The variable that receives the rounded result, with the set-up of its elements. False,
// reported, when the result's type has no variable.
bool allocate_result(const worknode* root, Structure structure, const ResultWidths& widths,
                     binnode*& statements, Name& result, binnode*& result_type) {
  if (root->basetype == RDot) {
    result = frame.accumulator[1];
    result_type = stdtype(Sym::Dotprecision);
    return true;
  }
  const ResultKind* kind = result_kind(root->basetype);
  if (!kind) {
    d_check("Illegal basetype of the result", root);
    return false;
  }
  const auto shape = static_cast<size_t>(structure) - 1;
  if (shape > 2) {
    d_check("Illegal struc in resvar allocation", root);
    return false;
  }
  result_type = stdtype(kind->type[shape]);
  result = binlocalvar(kind->prefix[shape], result_type);
  if (structure != Structure::Scalar)
    d_appendstm(statements, d_resinit(result, structure, kind->element_type, widths));
  return true;
}

// The sum of the terms into the accumulators and its rounding into the result, once, or for each
// element of a vector or matrix result.
binnode* summation(worknode* root, Name result, Structure structure, const ResultWidths& widths,
                   int accumulators) {
  if (structure == Structure::Matrix) frame.column = binlocalvar("Nc", stdtype(Sym::Integer));
  if (structure != Structure::Scalar) frame.row = binlocalvar("Nr", stdtype(Sym::Integer));

  binnode* body = nullptr;
  if (structure != Structure::Scalar)
    for (int index = accumulators; index >= 1; --index)
      d_appendstm(body, d_mkcall("d_clr", {d_accuaddr(index)}));
  frame.adding = true;
  binnode* terms = d_termchain(root->right);
  if (!terms) d_check("'stm_list' is NIL", root);
  d_appendstm(body, terms);
  d_appendstm(body, d_round(root, result, structure));

  if (structure == Structure::Vector)
    return d_mkfor(d_sym(frame.row), binnewvalue(0), d_sym(widths.rows), body);
  if (structure == Structure::Matrix)
    return d_mkfor(d_sym(frame.column), binnewvalue(0), d_sym(widths.columns),
                   d_mkfor(d_sym(frame.row), binnewvalue(0), d_sym(widths.rows), body));
  return body;
}

}  // namespace

Generated d_generate(worknode* root, const ResultWidths& widths) {
  if (!root) {
    d_check("Pointer to work tree is NULL", nullptr);
    return {};
  }
  if (!root->right) {
    d_check("Right child of 'source' is NULL", root);
    return {};
  }
  const AtPosition there(workpos(root));
  d_typecheck(root);
  const Structure structure = root->right->structure;
  const Base sum = root->right->basetype;
  const int accumulators = accumulator_count(sum);
  if (accumulators == 0) {
    d_check("Illegal base in accu allocation", root);
    return {};
  }

  frame = Frame{};
  frame.sum_base = sum;
  constexpr std::array<std::string_view, 5> accumulator_names = {"", "a1", "a2", "a3", "a4"};
  for (int index = accumulators; index >= 1; --index)
    frame.accumulator[index] =
        binlocalvar(accumulator_names[static_cast<size_t>(index)], stdtype(Sym::Dotprecision));

  binnode* statements = nullptr;
  // An exact result of an earlier run may still be held in a1.
  d_appendstm(statements, d_mkcall("d_free", {d_accuaddr(1)}));
  for (int index = accumulators; index >= 1; --index)
    d_appendstm(statements, d_mkcall("d_init", {d_accuaddr(index)}));

  Name result = Name::None;
  binnode* result_type = nullptr;
  if (!allocate_result(root, structure, widths, statements, result, result_type)) return {};
  d_appendstm(statements, summation(root, result, structure, widths, accumulators));

  // The accumulators that do not carry the result are released at once.
  if (root->code != Code::Sharp)
    for (int index = accumulators; index >= 1; --index)
      d_appendstm(statements, d_mkcall("d_free", {d_accuaddr(index)}));
  return {statements, d_sym(result), result_type};
}

}  // namespace korc::dot
