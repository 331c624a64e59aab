// The parser of constants.
#include "compiler/frontend/parse/constants.h"

#include "compiler/frontend/base/options.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// Under option r a literal stands in for its name. The constants of an enumeration keep their
// names, since their numbers alone would pass for INTEGER.
bool stands_as_literal(const idrec* entry) {
  // A value that carries an entry, or a UnaryMinus node from negated with its right operand, is no
  // plain literal, so such a constant keeps its name too.
  return option.rename.on && !binholds(entry->value, Slot::Entry) && !binright(entry->value) &&
         typekind(entry->type) != Sym::LeftParen && !is_fallback(entry->type);
}

binnode* not_a_constant(const idrec* entry, Name being_declared) {
  // In CONST a = a the lookup cannot find the new entry, since constdecl inserts it only after the
  // value is parsed.
  if (lookahead.name == being_declared) {
    report(Diag::DefinedByItself, "constant");
  } else {
    report(Diag::NameNotConstant);
    if (!entry) {  // declared now, so that it is reported only once
      // Later uses find a constant of value 0, and its fallback type keeps constant() from also
      // reporting a sign before it.
      idrec* assumed = idinsertcur(lookahead.name, IdKind::Const);
      assumed->type = standard.fallback;
      assumed->bin = assumed->value = binnewvalue(0);
    }
  }
  nextsym();
  return bad_operand();
}

binnode* named_constant(Name being_declared) {
  idrec* entry = idlookup(lookahead.name);
  if (idkind(entry) != IdKind::Const) return not_a_constant(entry, being_declared);
  if (!stands_as_literal(entry)) return take(entry);
  // The copy can take the position of this use while the declared value keeps its own.
  binnode* literal = bincopy(entry->value);
  binuppos(literal, current_position);
  nextsym();
  return literal;
}

// unsigned_constant = identifier | literal | NIL
binnode* unsigned_constant(Name being_declared) {
  if (idsym()) return named_constant(being_declared);
  if (symhas(lookahead.code, attribute::literal) || at(Sym::Nil)) return take();
  if (!teststop()) report(Diag::ConstantExpected);
  return bad_operand();
}

bool is_number(binnode* type) {
  return is_standard(type, Sym::Integer) || is_standard(type, Sym::Real) ||
         (standard.real_conversion && bintypeeq(type, standard.real_conversion->type));
}

binnode* negated(binnode* number) {
  // Negating in 64 bits avoids signed overflow: 5 gives -5, and -2147483648 gives 2147483648,
  // which the cast wraps back to -2147483648.
  if (binkind(number) == Sym::cIcon)
    return binnewvalue(static_cast<std::int32_t>(-std::int64_t{binvalue(number)}));
  // A constant kept by name has no digits to change, so the minus stays in the tree as an
  // operator.
  if (binkind(number) != Sym::cRcon) return binjoin(Sym::UnaryMinus, nullptr, number);
  // Reals are negated as text, so no digit is lost: "1.5" becomes "-1.5", and "-1.5" becomes "1.5"
  // rather than "--1.5".
  const std::string& text = bincharp(number);
  return binnewtext(text.starts_with('-') ? text.substr(1) : "-" + text, Sym::cRcon);
}

}  // namespace

// constant = [ "+" | "-" ] unsigned_constant
binnode* constant(Name being_declared) {
  if (!at(Sym::Plus, Sym::Minus)) return unsigned_constant(being_declared);
  const bool negative = at(Sym::Minus);
  nextsym();
  binnode* number = unsigned_constant(being_declared);
  binnode* type = constant_type(number);
  // The operand's error has been reported already, so its sign raises no second one.
  if (is_fallback(type)) return number;
  const AtPosition there(binpos(number));
  if (is_number(type)) return negative ? negated(number) : number;
  report(Diag::SignedNonNumber);
  return bad_operand();
}

bool same_base_type(binnode* a, binnode* b) {
  return is_fallback(a) || is_fallback(b) || bintypeeq(binbasetype(a), binbasetype(b));
}

}  // namespace korc
