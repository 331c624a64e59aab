// The forward references of pointer types.
#include "compiler/frontend/parse/pointers.h"

#include "compiler/frontend/parse/denoters.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"

namespace korc {
namespace {

// All that is known of a type not yet declared is that it will be a record.
idrec* stand_in() {
  // No block receives this entry, so a lookup will not find it; later uses of the name reach it
  // through the waiting list.
  idrec* entry = idnew(lookahead.name, IdKind::Type);
  entry->type = binnew(Sym::Record);
  entry->bin = binnewid(Sym::cIdent, entry);
  entry->flags.set(IdFlag::Undefined);
  return entry;
}

bool is_undefined(const binnode* target) { return idflag(binid(target), IdFlag::Undefined); }

bool comes_before(Position a, Position b) {
  return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// C can point ahead only to a struct.
void refuse_targets(const std::vector<binnode*>& targets, const idrec* type,
                    const binnode* denoter) {
  // The nodes wait in source order, so the first one decides. In P = ^T; T = INTEGER it precedes
  // the name T, and the denoter is at fault; in T = ^T it follows the name, so T points to itself.
  if (comes_before(binpos(targets.front()), binpos(type->bin))) {
    report(Diag::PointerTargetNotRecord, binpos(denoter));
  } else {
    report(Diag::PointerToItself, binpos(targets.front()));
  }
  for (binnode* target : targets) binupid(target, binid(bad_type()));
}

}  // namespace

binnode* pointer_target(DeclarationPart& part) {
  if (!expectid()) return bad_type();
  idrec* type = typelookup(lookahead.name);
  // A type of an outer block is not final: this part may still declare its own T after P = ^T, and
  // that one must win.
  if (type && type->block == current_block()) return compcheck(take(type));
  std::vector<binnode*>& waiting = part.pointer_targets[lookahead.name];
  if (!type) type = waiting.empty() ? stand_in() : binid(waiting.front());
  return waiting.emplace_back(take(type));
}

void ptrbind(DeclarationPart& part, idrec* type, const binnode* denoter) {
  // Taking the list out keeps ptrresolve from reporting it. An empty handle means that no pointer
  // came before the type.
  const auto waiting = part.pointer_targets.extract(type->name);
  if (!waiting) return;
  if (binkind(denoter) != Sym::Record) return refuse_targets(waiting.mapped(), type, denoter);
  for (binnode* target : waiting.mapped()) binupid(target, type);
}

void ptrsettle(DeclarationPart& part) {
  std::erase_if(part.pointer_targets, [](const auto& waiting) {
    if (is_undefined(waiting.second.front())) return false;
    for (binnode* target : waiting.second) compcheck(target);
    return true;
  });
}

void ptrresolve(DeclarationPart& part) {
  // Must come first: it removes the names that an outer type satisfies, which the loop would
  // otherwise report as faults.
  ptrsettle(part);
  for (const auto& [name, targets] : part.pointer_targets) {
    const Diag fault = idfind(name) ? Diag::PointerTargetNotType : Diag::PointerTargetUndeclared;
    for (const binnode* target : targets) report(fault, binpos(target));
    binid(targets.front())->type = standard.fallback;
  }
}

}  // namespace korc
