// Auxiliary variables and pending statements: what the analysis of one statement adds around it.
#include "compiler/frontend/scope/auxiliaries.h"

#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// An auxiliary variable in use, by its block and its place among the block's auxiliaries.
struct Taken {
  blkrec* block;
  size_t index;
};

// In the order of taking, so that a scope frees exactly those taken while it lived.
std::vector<Taken> taken;

// The statements that must run before the one being analysed, in their order.
std::vector<binnode*> pending;

bool has_prefix(Name name, std::string_view prefix) {
  return nametext(name).starts_with(prefix.substr(0, 2));
}

}  // namespace

Name binlocalvar(std::string_view prefix, binnode* type) {
  // A parameter of a signature names its type by its entry, and links on to the next parameter.
  if (binkind(type) == Sym::cIdlist || binkind(type) == Sym::cVarparam) {
    const AtPosition there(binpos(type));
    type = binnewid(Sym::cIdent, binid(type));
  }
  blkrec* block = routine_block();
  if (!block) {
    report(Diag::AuxiliaryOutsideRoutine, "null");
    return unique_name(prefix);
  }
  std::vector<Auxiliary>& auxiliaries = block->auxiliaries;
  for (size_t index = 0; index < auxiliaries.size(); ++index) {
    Auxiliary& auxiliary = auxiliaries[index];
    if (auxiliary.in_use || !has_prefix(auxiliary.name, prefix)) continue;
    if (!bintypeeq(auxiliary.type, type)) continue;
    auxiliary.in_use = true;
    taken.push_back({block, index});
    return auxiliary.name;
  }
  auxiliaries.push_back({unique_name(prefix), type, true});
  taken.push_back({block, auxiliaries.size() - 1});
  return auxiliaries.back().name;
}

AuxiliaryScope::AuxiliaryScope() : taken_before_(taken.size()) {}

AuxiliaryScope::~AuxiliaryScope() {
  for (; taken.size() > taken_before_; taken.pop_back())
    taken.back().block->auxiliaries[taken.back().index].in_use = false;
}

void pendingadd(binnode* statement) {
  if (statement) pending.push_back(statement);
}

binnode* pendingtake() {
  binnode* list = binlist(Sym::Semicolon, pending);
  pending.clear();
  return list;
}

binnode* bintemp(binnode* expression, Name variable) {
  if (!expression) {
    report(Diag::NullNode, "bintemp");
    return binnewsym(variable);
  }
  if (variable == Name::None) {
    report(Diag::TemporaryWithoutName, binpos(expression));
    return expression;
  }
  const AtPosition there(binpos(expression));
  binnode* stand_in = binreplace(expression, binnewsym(variable));
  pendingadd(binjoin(Sym::Assign, binnewsym(variable), expression));
  return stand_in;
}

}  // namespace korc
