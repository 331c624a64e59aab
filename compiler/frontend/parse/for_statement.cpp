// The parser of FOR statements.
#include "compiler/frontend/parse/constants.h"
#include "compiler/frontend/parse/labels.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/statements.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// Except where no identifier stands, every path moves past the name, so that heading finds ":="
// next even after an error.
binnode* control_variable() {
  if (!expectid()) return bad_operand();
  idrec* entry = idlookup(lookahead.name);
  if (!entry) {
    report(Diag::ControlVariableUndeclared);
  } else if (is_variable(entry)) {
    ordinalcheck(entry->type, current_position);
    if (is_ordinal(entry->type)) return take(entry);
  } else if (entry->kind != IdKind::Unknown) {
    report(Diag::ControlNotVariable);
  }
  nextsym();
  return bad_operand();
}

// Parses the start or the limit.
Typed bound(const binnode* variable) {
  // Saved first, because by the time the types are compared the parser has read past the
  // expression.
  const Position position = current_position;
  const Typed value = typed_expression(Sequel::ThenOrDo);
  if (!same_base_type(binid(variable)->type, value.type)) report(Diag::LoopBoundType, position);
  return value;
}

struct Bounds {
  Typed start, limit;
};

// heading = identifier ":=" expression ( TO | DOWNTO ) expression
Bounds heading(binnode* loop) {
  const AuxiliaryScope auxiliaries;
  binnode* variable = control_variable();
  binnode* assignment = binlside(loop, binnew(Sym::Assign));
  binlside(assignment, variable);
  require(Sym::Assign);
  const Typed start = bound(variable);
  binappend(assignment, start.node);

  // Without DOWNTO the direction is To, so require then reports a missing TO if neither word is
  // there.
  binnode* direction = binappend(loop, binnew(at(Sym::Downto) ? Sym::Downto : Sym::To));
  require(binkind(direction));
  const Typed limit = bound(variable);
  binlside(direction, limit.node);
  return {start, limit};
}

void keep_in_variable(const Typed& value, std::string_view prefix) {
  if (value.value_class != ValueClass::Constant)
    bintemp(value.node, binlocalvar(prefix, stdtype(Sym::Integer)));
}

// Both bounds are worked out once, in their order, and before the control variable changes.
void fix_bounds(const Bounds& bounds, Position position) {
  // With a constant limit nothing is left to work out after the start, so FOR i := n TO 10 needs
  // no variable. FOR i := 1 TO i + 3 needs one for the limit, which must use i before it becomes
  // 1.
  if (bounds.limit.value_class == ValueClass::Constant) return;
  const AtPosition there(position);
  keep_in_variable(bounds.start, "fb");
  keep_in_variable(bounds.limit, "fe");
}

}  // namespace

// for_statement = FOR heading DO statement
binnode* for_statement() {
  binnode* loop = take();
  fix_bounds(heading(loop), binpos(loop));
  // Taken before the body is parsed, so that what goes ahead of the loop comes from its heading
  // alone.
  binnode* pending = pendingtake();
  require(Sym::Do);
  // Must be a named object made before the body is parsed and alive until after it: its destructor
  // closes the labels placed in between, and check_jumps then reports jumps to them from outside.
  const ClosedBody closed;
  binappend(binright(loop), statement());
  return splicebefore(pending, loop);
}

}  // namespace korc
