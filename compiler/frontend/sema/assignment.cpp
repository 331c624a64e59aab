// The predefined meanings of ":=", IN, the relations and the set operators, for the operand types
// that no declared operator takes. Each becomes plain C, memcpy, or a call of the run time.
#include "compiler/frontend/sema/assignment.h"

#include <array>
#include <string>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/operands.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

struct Relation {
  Sym code;
  std::string_view suffix;  // of the run-time routines that compare texts and sets
};

constexpr std::array<Relation, 6> relations = {{
    {Sym::Equal, "eq"},
    {Sym::NotEqual, "ne"},
    {Sym::GreaterEqual, "ge"},
    {Sym::Greater, "gt"},
    {Sym::LessEqual, "le"},
    {Sym::Less, "lt"},
}};

const Relation* relation(Sym code) {
  for (const Relation& row : relations)
    if (row.code == code) return &row;
  return nullptr;
}

struct SetOperation {
  Sym code;
  std::string_view routine;
};

constexpr std::array<SetOperation, 3> set_operations = {{
    {Sym::Plus, "s_add"},
    {Sym::Minus, "s_sub"},
    {Sym::Times, "s_mul"},
}};

const SetOperation* set_operation(Sym code) {
  for (const SetOperation& row : set_operations)
    if (row.code == code) return &row;
  return nullptr;
}

// A failure, reported only on the last try.
Typed refused(binnode* operation, const Typed& left, const Typed& right, Matching matching) {
  if (matching == Matching::Converting) optypeerror(operation, left.type, right.type);
  return {operation, standard.fallback, ValueClass::Computed};
}

// The call of a run-time routine in the operation's place.
Typed runtime_call(binnode* operation, std::string_view routine,
                   const std::vector<binnode*>& arguments, binnode* type) {
  binnode* call = binnewsym(namelookup(routine), Sym::cCall);
  binappend(call, binlist(Sym::Comma, arguments));
  binreplace(operation, call);
  return {call, type, ValueClass::Computed};
}

binnode* cast(binnode* type, std::string_view c_type, binnode* operand) {
  binnode* node = binnew(Sym::RightParen);
  if (type) {
    binllink(node, type);
  } else {
    binlside(node, binnewsym(namelookup(c_type)));
  }
  binappend(node, operand);
  return node;
}

binnode* as_integer(binnode* operand, binnode* type) {
  return is_standard(type, Sym::Integer) ? operand : cast(stdtype(Sym::Integer), {}, operand);
}

// A character literal stands for the text of one character where a text is wanted.
Typed as_text(const Typed& value) {
  if (binkind(value.node) != Sym::cCcon) return value;
  binnode* text = binnewtext(std::string(1, static_cast<char>(binvalue(value.node))));
  binuppos(text, binpos(value.node));
  binreplace(value.node, text);
  return {text, text, ValueClass::Constant};
}

// Whether a type, resolved to its denoter, is a STRING, a literal or an array of characters.
bool is_text(binnode* denoted) {
  const Sym kind = binkind(denoted);
  return kind == Sym::String || kind == Sym::cScon ||
         (kind == Sym::Array && is_char_array(denoted));
}

// The designator's address, cast for the dynamic-array routines.
binnode* descriptor(binnode* designator) {
  return cast(nullptr, "y_desc*", binaddress(designator));
}

// A dynamic value that is not held in a variable is given one, which its temporary goes to.
binnode* held(const Typed& value, binnode* type) {
  if (value.value_class == ValueClass::Variable) return value.node;
  return bintemp(value.node, binlocalvar("dy", type));
}

// target ":=" source. That the target is a variable, expressions.cpp has seen to. Both types are
// resolved to their denoters once, rather than anew by each question asked of them.
Typed assign(binnode* operation, const Typed& target, Typed source, Matching matching) {
  binnode* type = target.type;
  binnode* denoted = bintype(type);
  const Sym kind = binkind(denoted);
  if (is_text(denoted)) source = as_text(source);
  if (!compatible(type, source.type)) return refused(operation, target, source, matching);
  if (kind == Sym::File) report(Diag::FileAssignment, binpos(operation));
  binnode* source_denoted = bintype(source.type);
  if (denoted == standard.fallback || source_denoted == standard.fallback)
    return {operation, type, ValueClass::Computed};

  const Sym source_kind = binkind(source_denoted);
  // Only these have parts, so that the common scalar is not resolved again to be looked into.
  const bool is_structure = kind == Sym::Array || kind == Sym::Dynamic || kind == Sym::Record;
  if (is_structure && has_managed_parts(denoted)) {
    if (kind == Sym::Dynamic) source.node = held(source, type);
    binnode* copy = binnew(Sym::Type);
    binreplace(target.node, copy);
    binllink(copy, type);
    binappend(copy, target.node);
    return {operation, type, ValueClass::Computed};
  }
  if (kind == Sym::String) {
    if (source_kind == Sym::String)
      return runtime_call(operation, "s_asgn", {binaddress(target.node), source.node}, type);
    return runtime_call(operation, "s_asta",
                        {binaddress(target.node), source.node, sizearg(source.type)}, type);
  }
  if (kind == Sym::Dynamic) {
    binnode* from = held(source, type);
    return runtime_call(operation, "y_asgn", {descriptor(target.node), descriptor(from)}, type);
  }
  const bool is_cut_or_padded =
      source_kind == Sym::cScon &&
      ordcount(binleft(denoted)) != static_cast<std::int64_t>(bincharp(source.type).size());
  if (is_cut_or_padded) {
    return runtime_call(operation, "s_apad",
                        {target.node, sizearg(type), source.node, sizearg(source.type)}, type);
  }
  if (symhas(kind, attribute::array_like))  // is_c_array, of the type resolved above
    return runtime_call(operation, "memcpy", {target.node, source.node, sizearg(type)}, type);
  return {operation, type, ValueClass::Computed};
}

// element IN set
Typed membership(binnode* operation, const Typed& element, const Typed& set, Matching matching) {
  // The empty set's elements are of the fallback type, which is compatible with every other.
  const bool fits =
      typekind(set.type) == Sym::Set && compatible(binright(bintype(set.type)), element.type);
  if (!fits) return refused(operation, element, set, matching);
  binnode* boolean = stdtype(Sym::Boolean);
  return runtime_call(operation, "s_etin", {as_integer(element.node, element.type), set.node},
                      boolean);
}

binnode* set_element(binnode* set) { return binright(bintype(set)); }

// set "+" set, set "-" set, set "*" set
Typed set_arithmetic(binnode* operation, const SetOperation& row, const Typed& left,
                     const Typed& right, Matching matching) {
  const bool fits = typekind(left.type) == Sym::Set && typekind(right.type) == Sym::Set &&
                    compatible(set_element(left.type), set_element(right.type));
  if (!fits) return refused(operation, left, right, matching);
  binnode* type = is_fallback(set_element(left.type)) ? right.type : left.type;
  binnode* result = binnewsym(binlocalvar("se", type));
  return runtime_call(operation, row.routine, {result, left.node, right.node}, type);
}

// How the run time takes one operand of a comparison of texts or sets.
struct Comparand {
  std::string_view letters;  // empty when it takes none of this type
  binnode* length = nullptr;
};

Comparand comparand(binnode* type) {
  if (typekind(type) == Sym::Set) return {"et"};
  if (is_standard(type, Sym::Char)) return {"c"};
  if (typekind(type) == Sym::String) return {"s"};
  if (typekind(type) == Sym::cScon || is_char_array(type)) return {"a", sizearg(type)};
  return {};
}

// The relations, by the operand types: C compares ordinals and pointers; the run time compares
// sets, and any two of a character, a character array, a literal and a STRING.
Typed comparison(binnode* operation, const Relation& row, const Typed& left, const Typed& right,
                 Matching matching) {
  binnode* boolean = stdtype(Sym::Boolean);
  // A type is ordinal exactly when its base type is, so each operand's type is resolved once.
  binnode* left_base = binbasetype(left.type);
  binnode* right_base = binbasetype(right.type);
  const bool is_plain =
      (is_ordinal(left_base) && is_ordinal(right_base) && bintypeeq(left_base, right_base)) ||
      (typekind(left.type) == Sym::Caret && compatible(left.type, right.type)) ||
      (typekind(right.type) == Sym::Caret && compatible(right.type, left.type));
  if (is_plain) return {operation, boolean, ValueClass::Computed};

  const Comparand l = comparand(left.type);
  const Comparand r = comparand(right.type);
  const bool sets = l.letters == "et";
  const bool fits =
      sets ? r.letters == "et" && compatible(set_element(left.type), set_element(right.type))
           : !l.letters.empty() && !r.letters.empty() && r.letters != "et";
  if (!fits) return refused(operation, left, right, matching);

  std::string routine = "s_";
  routine += l.letters;
  if (!sets) routine += r.letters;
  routine += row.suffix;
  std::vector<binnode*> arguments = {left.node};
  if (l.length) arguments.push_back(l.length);
  arguments.push_back(right.node);
  if (r.length) arguments.push_back(r.length);
  return runtime_call(operation, routine, arguments, boolean);
}

}  // namespace

Typed assignment(binnode* operation, const Typed& left, const Typed& right, Matching matching) {
  const Sym code = binkind(operation);
  if (symclass(code) == Class::Monadic) return refused(operation, left, right, matching);
  if (code == Sym::Assign) return assign(operation, left, right, matching);
  if (code == Sym::In) return membership(operation, left, right, matching);
  if (const SetOperation* row = set_operation(code))
    return set_arithmetic(operation, *row, left, right, matching);
  if (const Relation* row = relation(code))
    return comparison(operation, *row, left, right, matching);
  return refused(operation, left, right, matching);
}

Typed failed_operation(binnode* operation) {
  const Sym code = binkind(operation);
  const bool is_boolean = relation(code) || code == Sym::In;
  return {operation, is_boolean ? stdtype(Sym::Boolean) : standard.fallback, ValueClass::Computed};
}

}  // namespace korc
