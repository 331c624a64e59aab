// The parser of CASE statements.
#include <map>
#include <vector>

#include "compiler/frontend/parse/constants.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/statements.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

struct Selector {
  binnode* type;
  // Keyed by first value, with a single label stored as a range of one. The ranges never overlap,
  // which claim_values needs for its search.
  std::map<std::int32_t, std::int32_t> taken = {};  // the labels so far, as first and last value
};

// Whether the constant can be a label; it is reported if its type is the reason why not.
bool fits(const Selector& selector, binnode* label) {
  binnode* type = constant_type(label);
  // No report here: a label of the fallback type, or any label under a fallback selector, is
  // dropped quietly.
  if (is_fallback(type) || is_fallback(selector.type)) return false;
  if (same_base_type(type, selector.type)) return true;
  report(Diag::CaseLabelType, binpos(label));
  return false;
}

// As the stored ranges are disjoint, only the last one that starts at or before `last` can overlap
// the new one. With 1..3 and 7..9 taken, 3..5 finds 1..3, whose end 3 reaches the new start, and
// is reported; 4..6 is stored.
void claim_values(Selector& selector, std::int32_t first, std::int32_t last, Position position) {
  const auto above = selector.taken.upper_bound(last);
  if (first > last) {
    report(Diag::EmptyRange, position);
  } else if (above != selector.taken.begin() && std::prev(above)->second >= first) {
    report(Diag::CaseLabelRepeated, position);
  } else {
    selector.taken.emplace_hint(above, first, last);
  }
}

// case_label = constant [ ".." constant ]
binnode* case_label(Selector& selector) {
  binnode* first = constant();
  binnode* last = first;
  bool valid = fits(selector, first);
  if (accept(Sym::Range)) {
    last = constant();
    // fits() comes first so that the second bound is checked even when the first has failed.
    valid = fits(selector, last) && valid;
  }
  if (!valid) return nullptr;
  claim_values(selector, binvalue(first), binvalue(last), binpos(first));
  // Compares nodes, not values. An empty or repeated range was reported but still goes into the
  // tree.
  return first == last ? first : binjoin(Sym::Range, first, last);
}

// caselabels = case_label { "," case_label }
binnode* caselabels(Selector& selector) {
  if (symhas(lookahead.code, attribute::resumes)) return nullptr;
  std::vector<binnode*> labels;
  do {
    if (binnode* label = case_label(selector)) labels.push_back(label);
  } while (accept(Sym::Comma));
  return binlist(Sym::Comma, labels);
}

// arm = caselabels ":" statement
binnode* arm(Selector& selector) {
  binnode* node = binnew(Sym::Colon);
  binlside(node, caselabels(selector));
  require(Sym::Colon);
  binappend(node, statement());
  return node;
}

// else_arm = ELSE [ ":" ] statement
binnode* else_arm() {
  binnode* node = take();
  if (!accept(Sym::Colon)) report(Diag::ColonAfterCaseElse);
  binappend(node, statement());
  return node;
}

// arms = { arm ";" } [ arm | else_arm [ ";" ] ] END
binnode* arms(Selector selector) {
  std::vector<binnode*> all;
  for (stopclear(); !at(Sym::End) && !teststop(); stopclear()) {
    const bool is_last = at(Sym::Else);
    all.push_back(is_last ? else_arm() : arm(selector));
    // The semicolon after an ELSE arm is taken too, but does not lead straight to another arm.
    if (accept(Sym::Semicolon) && !is_last) continue;
    if (ends_with(Sym::End) || at(Sym::Until)) break;
    accept(Sym::Semicolon);
  }
  accept(Sym::End);
  return binlist(Sym::Semicolon, all);
}

Typed selector_expression() {
  const AuxiliaryScope auxiliaries;
  // Saved first, since reading the expression moves current_position on.
  const Position position = current_position;
  Typed selector = typed_expression();
  ordinalcheck(selector.type, position);
  // From here fits() turns down each label without a further report.
  if (!is_ordinal(selector.type)) selector.type = standard.fallback;
  return selector;
}

}  // namespace

// case_statement = CASE expression OF arms
binnode* case_statement() {
  binnode* node = take();
  const Typed selector = selector_expression();
  binlside(node, selector.node);
  // Taken before the arms are parsed, so their statements cannot add to it.
  binnode* pending = pendingtake();
  if (!require(Sym::Of)) accept(Sym::Semicolon);
  binappend(node, arms({.type = selector.type}));
  return splicebefore(pending, node);
}

}  // namespace korc
