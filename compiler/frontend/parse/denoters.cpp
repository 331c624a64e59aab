// The parser of all type denoters but records.
#include "compiler/frontend/parse/denoters.h"

#include <limits>

#include "compiler/frontend/parse/constants.h"
#include "compiler/frontend/parse/pointers.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/syntax.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// The elements of an array are counted with an INTEGER.
constexpr std::int64_t max_elements = std::numeric_limits<std::int32_t>::max();

// Declares a generated name for a type that C has to mention more than once, and returns the node
// that stands for the type from now on.
binnode* baptize(DeclarationPart& part, binnode* type) {
  const AtPosition there(binpos(type));
  binnode* name = binnewsym(part.in_module ? genname() : unique_name("tt"), Sym::cTemptype);
  binappend(name, type);
  binnode* declaration = part.declarations.emplace_back(binnew(Sym::Type));
  binllink(declaration, name);
  binrlink(declaration, type);
  return name;
}

// The component of a file or of a dynamic array goes to a C macro, which cannot take brackets.
binnode* macro_component(DeclarationPart& part) {
  binnode* type = typedenoter(part);
  return binkind(type) == Sym::Array ? baptize(part, type) : type;
}

binnode* ordinal_type(DeclarationPart& part) {
  binnode* type = typedenoter(part);
  ordinalcheck(type, binpos(type));
  return is_ordinal(type) ? type : bad_type();
}

bool is_integer(binnode* type) { return is_standard(type, Sym::Integer) || is_fallback(type); }

// The entry that the identifier stands for in a type. A conversion function does not hide the type
// that it is named after.
idrec* denoted_entry() {
  idrec* entry = idlookup(lookahead.name);
  return idkind(entry) == IdKind::Function ? typelookup(lookahead.name) : entry;
}

// stringlen = "[" constant "]"
binnode* stringlen() {
  nextsym();
  binnode* length = constant();
  if (!is_integer(constant_type(length))) {
    report(Diag::StringLengthNotInteger);
    length = bad_operand();
  } else if (binvalue(length) < 0) {
    report(Diag::StringLengthNegative, binpos(length));
  }
  require(Sym::RightBracket);
  return length;
}

// named_type = identifier | STRING stringlen
binnode* named_type(idrec* type) {
  binnode* node = take(type);
  if (type == stdentry(Sym::String) && at(Sym::LeftBracket)) binappend(node, stringlen());
  return node;
}

// subrange = constant ".." constant
binnode* subrange(const DeclarationPart& part) {
  const bool named = idsym();
  binnode* first = constant(part.being_declared);
  binnode* type = constant_type(first);
  if (!at(Sym::Range) && (named || is_fallback(type))) {
    if (!is_fallback(type)) report(Diag::ConstantAsType, binpos(first));
    return bad_type();
  }
  ordinalcheck(type, binpos(first));
  require(Sym::Range);
  binnode* last = constant(part.being_declared);
  if (!same_base_type(type, constant_type(last))) {
    report(Diag::SubrangeBoundsDiffer);
  } else if (is_ordinal(type) && !is_fallback(type) && !is_fallback(constant_type(last))) {
    const AtPosition there(binpos(first));
    if (binvalue(first) <= binvalue(last)) return binjoin(Sym::Range, first, last);
    report(Diag::EmptyRange);
  }
  return bad_type();
}

// A type name, or a subrange that begins with a named constant.
binnode* identifier_type(const DeclarationPart& part) {
  idrec* entry = denoted_entry();
  if (idkind(entry) == IdKind::Type) return named_type(entry);
  if (idkind(entry) == IdKind::Const) return subrange(part);
  if (lookahead.name == part.being_declared) {
    report(Diag::DefinedByItself, "type");
  } else {
    report(Diag::NotTypeOrConstant);
  }
  nextsym();
  if (accept(Sym::Range)) constant();
  return bad_type();
}

// enumeration = "(" identifier { "," identifier } ")"
// Its constants are of the type `name`, if it has one.
binnode* enumeration(const DeclarationPart& part, binnode* name) {
  binnode* node = take();
  binnode* constants = binappend(node, idlistdecl(IdKind::Const, part.global));
  typassg(constants, name ? name : node);
  std::int32_t ordinal = 0;
  for (binnode* next = constants; next; next = binright(next))
    binid(next)->value = binnewvalue(ordinal++);
  require(Sym::RightParen);
  return constants ? node : bad_type();
}

// pointertype = "^" identifier
binnode* pointertype(DeclarationPart& part) {
  binnode* node = take();
  binappend(node, pointer_target(part));
  return node;
}

// filetype = FILE OF typedenoter
binnode* filetype(DeclarationPart& part) {
  binnode* node = take();
  require(Sym::Of);
  binnode* component = binappend(node, macro_component(part));
  if (is_managed(component) || has_managed_parts(component))
    report(Diag::FileOfDynamicStorage, binpos(component));
  compcheck(component);
  return node;
}

// settype = SET OF typedenoter
binnode* settype(DeclarationPart& part) {
  binnode* node = take();
  require(Sym::Of);
  binappend(node, ordinal_type(part));
  return node;
}

binnode* index_type(DeclarationPart& part) {
  binnode* type = ordinal_type(part);
  if (typekind(type) != Sym::Integer) return type;
  report(Diag::IntegerIndexType, binpos(type));
  return bad_type();
}

bool is_too_large(binnode* array) {
  std::int64_t count = 1;
  for (; binkind(array) == Sym::Array && count <= max_elements; array = bintype(binright(array)))
    count *= std::min(ordcount(binleft(array)), max_elements + 1);
  return count > max_elements;
}

// arraytype = ARRAY "[" typedenoter { "," typedenoter } "]" OF typedenoter
binnode* arraytype(DeclarationPart& part) {
  binnode* array = take();
  binnode* innermost = array;
  require(Sym::LeftBracket);
  binlside(array, index_type(part));
  while (accept(Sym::Comma)) {
    innermost = binappend(innermost, binnew(Sym::Array));
    binlside(innermost, index_type(part));
  }
  require(Sym::RightBracket);
  require(Sym::Of);
  binappend(innermost, compcheck(typedenoter(part)));
  if (!is_too_large(array)) return array;
  report(Diag::ArrayTooLarge, binpos(array));
  return bad_type();
}

// A bound is worked out as its block is entered, where no statement can go before it.
binnode* dynboundexpr() {
  const AuxiliaryScope auxiliaries;
  const Position position = current_position;
  const Typed bound = exprtype(syntax(), Context::Value);
  if (!is_integer(bound.type)) report(Diag::BoundNotInteger, position);
  if (pendingtake()) report(Diag::BoundNeedsTemporaries, position);
  return bound.node;
}

// bounds = [ expression ".." ] expression
// A lower bound that is left out is 1.
binnode* bounds() {
  binnode* node = binnew(Sym::Range);
  binnode* first = dynboundexpr();
  const bool has_both = accept(Sym::Range);
  binlside(node, has_both ? first : binnewvalue(1));
  binappend(node, has_both ? dynboundexpr() : first);
  return node;
}

// dynbounds = identifier "[" bounds { "," bounds } "]"
binnode* dynbounds(idrec* type, bool needs_bounds = true) {
  binnode* node = take(type);
  if (!needs_bounds && !at(Sym::LeftBracket)) return node;
  binchange(node, Sym::cArry);
  if (!require(Sym::LeftBracket)) return bad_type();
  const size_t dimensions = dimcount(type->type);
  std::vector<binnode*> ranges;
  do {
    if (ranges.size() == dimensions) report(Diag::TooManyBounds);
    ranges.push_back(bounds());
  } while (accept(Sym::Comma));
  if (ranges.size() < dimensions && at(Sym::RightBracket)) report(Diag::TooFewBounds);
  require(Sym::RightBracket);
  binappend(node, binlist(Sym::Comma, ranges));
  return node;
}

enum class Dimensions { Open, Bounded };

// dimension = "*" in a type, and bounds for a variable
void dimension(binnode* dynamic, Dimensions dimensions) {
  if (dimensions == Dimensions::Bounded) {
    binlside(dynamic, bounds());
  } else {
    require(Sym::Times);
  }
}

// dynarraytype = DYNAMIC ARRAY "[" dimension { "," dimension } "]" OF typedenoter
binnode* dynarraytype(DeclarationPart& part, Dimensions dimensions) {
  binnode* array = take();
  binnode* innermost = array;
  require(Sym::Array);
  require(Sym::LeftBracket);
  dimension(array, dimensions);
  while (accept(Sym::Comma)) {
    innermost = binappend(innermost, binnew(Sym::Dynamic));
    dimension(innermost, dimensions);
  }
  require(Sym::RightBracket);
  require(Sym::Of);
  binnode* element = binappend(innermost, macro_component(part));
  if (typekind(element) == Sym::File) report(Diag::FileComponent, binpos(element));
  if (typekind(element) == Sym::Dynamic && dimensions == Dimensions::Bounded)
    report(Diag::TooFewBounds, binpos(element));
  return array;
}

binnode* nested_dynamic(DeclarationPart& part) {
  report(Diag::NestedDynamic);
  dynarraytype(part, part.being_declared == Name::None ? Dimensions::Bounded : Dimensions::Open);
  return bad_type();
}

// denoter = [ PACKED ] ( named_type | subrange | enumeration | pointertype | filetype | settype
//                      | arraytype | recordtype )
binnode* denoter(DeclarationPart& part, binnode* name) {
  check_stack();
  if (teststop()) return bad_type();
  accept(Sym::Packed);
  if (idsym()) return identifier_type(part);
  if (at(Sym::LeftParen)) return enumeration(part, name);
  if (at(Sym::Caret)) return pointertype(part);
  if (at(Sym::File)) return filetype(part);
  if (at(Sym::Set)) return settype(part);
  if (at(Sym::Array)) return arraytype(part);
  if (at(Sym::Record)) return recordtype(part);
  if (at(Sym::Dynamic)) return nested_dynamic(part);
  return subrange(part);
}

bool is_dynamic_type(const idrec* entry) {
  return idkind(entry) == IdKind::Type && typekind(entry->type) == Sym::Dynamic;
}

// The type that the identifier names in a heading, where parameters do not hide types. Any other
// identifier is reported and read over.
idrec* heading_type() {
  if (!expectid()) return nullptr;
  if (idrec* type = typelookup(lookahead.name)) return type;
  const bool is_constant = idkind(idfind(lookahead.name)) == IdKind::Const;
  report(is_constant ? Diag::ConstantAsType : Diag::NotTypeOrConstant);
  nextsym();
  return nullptr;
}

}  // namespace

// type_definition = dynarraytype | denoter
binnode* type_definition(DeclarationPart& part, binnode* name) {
  part.being_declared = idname(binid(name));
  binnode* type = at(Sym::Dynamic) ? dynarraytype(part, Dimensions::Open) : denoter(part, name);
  part.being_declared = Name::None;
  return type;
}

// variable_type = dynarraytype | dynbounds | denoter
binnode* variable_type(DeclarationPart& part) {
  if (at(Sym::Dynamic)) return dynarraytype(part, Dimensions::Bounded);
  accept(Sym::Packed);
  idrec* named = idsym() ? denoted_entry() : nullptr;
  return is_dynamic_type(named) ? dynbounds(named) : typedenoter(part);
}

binnode* typedenoter(DeclarationPart& part) {
  binnode* type = denoter(part, nullptr);
  const bool is_new_type = binkind(type) == Sym::Record || binkind(type) == Sym::LeftParen;
  return is_new_type ? baptize(part, type) : type;
}

// paramtype = identifier
binnode* paramtype() {
  idrec* type = heading_type();
  return type ? take(type) : bad_type();
}

// resulttype = dynbounds | named_type
binnode* resulttype(bool needs_bounds) {
  idrec* type = heading_type();
  if (!type) return bad_type();
  if (typekind(type->type) == Sym::File) report(Diag::FileResult);
  return is_dynamic_type(type) ? dynbounds(type, needs_bounds) : named_type(type);
}

binnode* compcheck(binnode* type) {
  if (typekind(type) == Sym::File) report(Diag::FileComponent, binpos(type));
  if (typekind(type) == Sym::Dynamic) report(Diag::DynamicComponent, binpos(type));
  return type;
}

}  // namespace korc
