// Operands and arguments on their way to a routine.
#include "compiler/frontend/sema/operands.h"

#include <string>

#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/overloads.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/assignment.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// Hangs `node` in the operand's place, and the operand below it as its right son.
binnode* above(binnode* operand, binnode* node) {
  // The operand gives up its place first; appended before that, it would already be the node's
  // son, and the node would be put in below itself.
  binreplace(operand, node);
  binappend(node, operand);
  return node;
}

}  // namespace

binnode* convertarg(binnode* operand, binnode* given, idrec* wanted) {
  const Sym given_kind = binkind(given);
  if (!wanted || given_kind == Sym::Procedure || given_kind == Sym::Function) return operand;
  if (is_fallback(given) || is_same_type(given, wanted->type)) return operand;
  if (bintype(given) == bintype(standard.nil_type) && typekind(wanted->type) == Sym::Caret)
    return operand;
  const AtPosition there(binpos(operand));

  // Looked up before the built-in conversions, so a conversion function takes precedence over both
  // s_stat and the cast.
  if (idrec* conversion = convroutine(binid(given), wanted))
    return above(operand, binnewid(Sym::cRout, conversion));

  if (typekind(wanted->type) == Sym::String && typekind(given) != Sym::String) {
    // The placeholder keeps the place in the tree while the operand moves into the argument list
    // of the new call.
    binnode* hole = binreplace(operand, binnew(Sym::Unknown));
    return binreplace(hole, bincall("s_stat", {operand, sizearg(given)}));
  }
  // C has no cast to an array type.
  if (is_c_array(wanted->type)) return operand;
  binnode* cast = binnew(Sym::RightParen);
  // The type is the cast's left son; above() adds the operand as the right one.
  binllink(cast, binnewid(Sym::cIdent, wanted));
  return above(operand, cast);
}

binnode* addrof(binnode* variable) {
  const AtPosition there(binpos(variable));
  binnode* hole = binreplace(variable, binnew(Sym::Unknown));
  // As in convertarg, the placeholder marks where the address goes once the variable hangs below
  // it.
  return binreplace(hole, binaddress(variable));
}

binnode* vartemp(binnode* value, binnode* type) {
  const AtPosition there(binpos(value));
  const Name variable = binlocalvar("ve", type);
  binnode* name = bintemp(value, variable);
  if (is_managed(type)) {
    binnode* untemp = binnew(Sym::cUntemp);
    binllink(untemp, type);
    // The variable gets a fresh node here, because the one in name goes into the argument through
    // addrof.
    binappend(untemp, binnewsym(variable));
    pendingadd(untemp);
  }
  return addrof(name);
}

}  // namespace korc
