// Labels and jumps.
#include "compiler/frontend/parse/labels.h"

#include <map>
#include <vector>

#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"

namespace korc {
namespace {

struct Jump {
  const idrec* label;
  Position position;
};

// The jumps from `first` to before `end`, which are those within some closed body.
struct Insiders {
  size_t first, end;
};

// All of the current statement part.
std::vector<Jump> jumps;
std::vector<const idrec*> open_labels;  // placed, and not within a finished closed body
std::map<const idrec*, Insiders> closed_labels;

Name label_name() { return namelookup("_l" + std::to_string(lookahead.value)); }

idrec* find_label() {
  idrec* label = idsearch(routine_block(), label_name());
  if (!label) report(Diag::LabelUndeclared);
  return label;
}

binnode* take_label(const idrec* label) {
  binnode* node = label ? binnewsym(label->name) : nullptr;
  nextsym();
  return node;
}

// Reports anything but an integer, and reads over what may have been meant as a label.
bool expect_label() {
  if (at(Sym::cIcon)) return true;
  report(Diag::LabelNotInteger);
  if (idsym() || symhas(lookahead.code, attribute::literal)) nextsym();
  return false;
}

}  // namespace

void declare_label() {
  if (!expect_label()) return;
  idrec* label = idnew(label_name(), IdKind::Label);
  label->bin = binnewid(Sym::cIdent, label);
  label->flags.set(IdFlag::Undefined);
  idinsert(current_block(), label);
  nextsym();
}

binnode* place_label() {
  idrec* label = find_label();
  if (label) {
    if (!label->flags.has(IdFlag::Undefined)) report(Diag::LabelPlacedTwice);
    label->flags.clear(IdFlag::Undefined);
    open_labels.push_back(label);
  }
  return take_label(label);
}

binnode* jump_target() {
  if (!expect_label()) return nullptr;
  idrec* label = find_label();
  if (label) {
    label->flags.set(IdFlag::Used);
    jumps.push_back({label, current_position});
  }
  return take_label(label);
}

ClosedBody::ClosedBody() : first_jump_(jumps.size()), first_label_(open_labels.size()) {}

ClosedBody::~ClosedBody() {
  for (; open_labels.size() > first_label_; open_labels.pop_back())
    closed_labels[open_labels.back()] = {first_jump_, jumps.size()};
}

void check_jumps() {
  for (size_t i = 0; i < jumps.size(); ++i) {
    const auto closed = closed_labels.find(jumps[i].label);
    if (closed != closed_labels.end() && (i < closed->second.first || i >= closed->second.end))
      report(Diag::JumpIntoBody, jumps[i].position);
  }
  jumps.clear();
  open_labels.clear();
  closed_labels.clear();
}

}  // namespace korc
