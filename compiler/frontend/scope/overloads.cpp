// Conversion costs, and the choice among routines of one name.
//
// An argument fits a value parameter at no cost when it is of the parameter's very type, under
// any name: an alias is the type that it names. One conversion costs 1: a subrange for its host
// type or the host for a subrange, INTEGER for REAL, a string for STRING, NIL for a pointer, an
// anonymous type built like the parameter's, a set for a set of the same host type, or a
// conversion function named after the parameter's type. A VAR parameter takes only its own type,
// under any name, or a subrange of it. Nothing else fits: a BOOLEAN is no REAL and an INTEGER no
// record.
#include "compiler/frontend/scope/overloads.h"

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

// The cost of a subrange of INTEGER where a REAL is wanted: two conversions.
constexpr int subrange_to_real = 2;

bool is_routine_node(const binnode* node) {
  return binkind(node) == Sym::Procedure || binkind(node) == Sym::Function;
}

// The TYPE entry that the node names, if it names one.
const idrec* named(const binnode* type) {
  const idrec* entry = binid(type);
  return idkind(entry) == IdKind::Type ? entry : nullptr;
}

// Whether the node is the wanted type itself, under any name.
bool is_itself(binnode* type, const idrec* wanted) {
  return named(type) == wanted || type == wanted->type || is_same_type(type, wanted->type);
}

// Whether the wanted type failed, so that it takes anything. The standard environment builds its
// types whole before any source is read, so only a declared one can fail; the wanted types of most
// candidates are predeclared, and their entries answer at once.
bool has_failed(const idrec* wanted) {
  const bool predeclared = wanted->block && wanted->block->level == standard_level;
  return !predeclared && is_fallback(wanted->type);
}

bool is_subrange(binnode* type) { return typekind(type) == Sym::Range; }

bool is_nil(binnode* type) {
  return type == standard.nil_type ||
         (typekind(type) == Sym::Caret && is_fallback(binright(bintype(type))));
}

bool is_string_value(binnode* type) {
  return typekind(type) == Sym::cScon || typekind(type) == Sym::String || is_char_array(type);
}

// A subrange and its host type, or two subranges of one host.
bool share_host(binnode* type, binnode* formal) {
  return (is_subrange(type) || is_subrange(formal)) &&
         bintypeeq(binbasetype(type), binbasetype(formal));
}

// A set fits every set type whose elements have the same host type, as it can be assigned to a
// variable of it; the empty set fits every set type. All sets have the same size in C.
bool set_fits(binnode* type, binnode* formal) {
  if (typekind(type) != Sym::Set || typekind(formal) != Sym::Set) return false;
  binnode* element = binright(bintype(type));
  return is_fallback(element) || bintypeeq(binbasetype(element), binbasetype(binright(formal)));
}

// The same entries in both signatures' nodes, and with `modes` the same parameters VAR.
bool same_lists(const binnode* a, const binnode* b, bool modes);

// Two result types that name the same type.
bool same_result(const binnode* a, const binnode* b) {
  return binid(a) ? is_same_type(binid(a), binid(b)) : a == b;
}

bool same_routine(const binnode* a, const binnode* b, bool modes) {
  if (binkind(a) != binkind(b)) return false;
  if (binkind(a) == Sym::Procedure) return same_lists(binleft(a), binleft(b), modes);
  const binnode* colon_a = binleft(a);
  const binnode* colon_b = binleft(b);
  return same_lists(binleft(colon_a), binleft(colon_b), modes) &&
         same_result(binright(colon_a), binright(colon_b));
}

bool same_parameter(const binnode* a, const binnode* b, bool modes) {
  if (is_routine_node(a) || is_routine_node(b)) return same_routine(a, b, modes);
  return is_same_type(binid(a), binid(b)) && (!modes || binkind(a) == binkind(b));
}

bool same_lists(const binnode* a, const binnode* b, bool modes) {
  for (; a && b; a = binright(a), b = binright(b))
    if (!same_parameter(a, b, modes)) return false;
  return !a && !b;
}

// A routine, given by a node shaped like a routine parameter, where a routine parameter is wanted:
// it must be callable as the formal is called.
int routine_cost(const binnode* routine, const binnode* formal) {
  return routine == formal || same_routine(routine, formal, true) ? 0 : impossible;
}

int parameter_cost(binnode* argument, const binnode* formal) {
  switch (binkind(formal)) {
    case Sym::cVarparam: return variable_cost(argument, binid(formal));
    case Sym::Procedure:
    case Sym::Function: return routine_cost(argument, formal);
    default: return value_cost(argument, binid(formal));
  }
}

// Every entry of the name that the unit can see, innermost block first, until `visit` says stop.
template <typename Visit>
void for_each_visible(Name name, Visit visit) {
  for (const blkrec* block = current_block(); block; block = block->outer)
    for (idrec* entry = idsearch(block, name); entry; entry = entry->overload)
      if (!idhidden(entry) && !visit(entry)) return;
}

}  // namespace

Operand operand_of(binnode* type) { return {type, is_fallback(type)}; }

bool fits_exactly(const Operand& operand, const idrec* wanted) {
  if (!wanted || is_routine_node(operand.type)) return false;
  return is_itself(operand.type, wanted) || operand.failed || has_failed(wanted);
}

int value_cost(binnode* type, const idrec* wanted) { return value_cost(operand_of(type), wanted); }

int value_cost(const Operand& operand, const idrec* wanted) {
  if (!wanted || is_routine_node(operand.type)) return impossible;
  if (fits_exactly(operand, wanted)) return 0;
  binnode* type = operand.type;
  binnode* formal = bintype(wanted->type);
  if (typekind(formal) == Sym::String && is_string_value(type)) return 1;
  if (is_nil(type) && typekind(formal) == Sym::Caret) return 1;
  if (named(type) ? bintype(type) == formal : bintypeeq(type, formal)) return 1;
  if (share_host(type, formal) || set_fits(type, formal)) return 1;
  if (is_standard(type, Sym::Integer) && is_standard(formal, Sym::Real))
    return is_subrange(type) ? subrange_to_real : 1;
  return convroutine(named(type), wanted) ? 1 : impossible;
}

int variable_cost(binnode* type, const idrec* wanted) {
  if (!wanted || is_routine_node(type)) return impossible;
  if (is_fallback(type) || has_failed(wanted)) return 0;
  if (is_itself(type, wanted)) return 0;
  binnode* formal = bintype(wanted->type);
  if (typekind(formal) == Sym::String) return impossible;  // its length is the argument's own
  if (named(type) && bintype(type) == formal) return 1;
  if (is_subrange(type) && !is_subrange(formal) && bintypeeq(binbasetype(type), formal)) return 1;
  return impossible;
}

idrec* convroutine(const idrec* given, const idrec* wanted) {
  if (!given || !wanted) return nullptr;
  idrec* found = nullptr;
  for_each_visible(wanted->name, [&](idrec* entry) {
    const binnode* parameter = entry->parlist;
    const bool converts = entry->kind == IdKind::Function &&
                          is_same_type(binid(entry->type), wanted) &&
                          binkind(parameter) == Sym::cIdlist &&
                          is_same_type(binid(parameter), given) && !binright(parameter);
    if (converts) found = entry;
    return !converts;
  });
  return found;
}

bool parlisteq(const binnode* a, const binnode* b) { return same_lists(a, b, false); }

bool parlistsame(const binnode* a, const binnode* b) { return same_lists(a, b, true); }

int convcount(std::span<binnode* const> argument_types, const binnode* signature) {
  int total = 0;
  const binnode* formal = signature;
  for (binnode* argument : argument_types) {
    if (!formal) return impossible;
    const int cost = parameter_cost(argument, formal);
    if (cost == impossible) return impossible;
    total += cost;
    formal = binright(formal);
  }
  return formal ? impossible : total;
}

idrec* routineresolve(IdKind kind, Name name, std::span<binnode* const> argument_types,
                      Matching matching) {
  idrec* best = nullptr;
  int best_cost = impossible;
  bool unique = false;
  bool exact = false;
  for_each_visible(name, [&](idrec* entry) {
    if (entry->kind != kind) return true;
    const int cost = convcount(argument_types, entry->parlist);
    if (cost == 0) {
      best = entry;
      exact = true;
      return false;
    }
    if (matching == Matching::Exact || cost == impossible) return true;
    if (cost < best_cost) {
      best = entry;
      best_cost = cost;
      unique = true;
    } else if (cost == best_cost && !parlisteq(entry->parlist, best->parlist)) {
      unique = false;  // the same signature further out is hidden by the first one
    }
    return true;
  });
  if (best && !exact && !unique) report(Diag::AmbiguousCall);
  idnoteuse(best);
  return best;
}

idrec* routineargument(Name name, const binnode* formal) {
  const Sym kind = binkind(formal);
  if (kind != Sym::Procedure && kind != Sym::Function) return nullptr;
  idrec* found = nullptr;
  for_each_visible(name, [&](idrec* entry) {
    if (entry->kind != (kind == Sym::Procedure ? IdKind::Procedure : IdKind::Function)) return true;
    const binnode* colon = binleft(formal);
    const bool fits = kind == Sym::Procedure ? parlistsame(entry->parlist, binleft(formal))
                                             : parlistsame(entry->parlist, binleft(colon)) &&
                                                   same_result(entry->type, binright(colon));
    if (fits) found = entry;
    return !fits;
  });
  idnoteuse(found);
  return found;
}

}  // namespace korc
