// The nest of open scopes, and what a block must have settled by its end.
#include "compiler/frontend/scope/blocks.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// Blocks, and the entries that WITH gives to fields, live until korc ends.
std::deque<blkrec> blocks;
std::deque<idrec> field_entries;
blkrec* innermost = nullptr;

blkrec* blknew(bool is_with_scope) {
  blkrec& block = blocks.emplace_back();
  block.outer = innermost;
  block.level = innermost ? innermost->level + 1 : standard_level;
  block.is_with_scope = is_with_scope;
  return innermost = &block;
}

// The C name of every function's result variable.
Name result_name() {
  static const Name name = unique_name("re");
  return name;
}

idrec* result_variable(idrec* function, blkrec* block) {
  idrec& result = field_entries.emplace_back();
  result.name = function->name;
  result.csym = result_name();
  result.kind = IdKind::Res1Var;
  result.block = block;
  result.bin = function->bin;
  return &result;
}

bool comes_before(Position a, Position b) {
  return a.line != b.line ? a.line < b.line : a.column < b.column;
}

// Operators declared FORWARD and never given their body.
void check_operators(const blkrec& block) {
  std::vector<const oprec*> undefined;
  for (const auto& [code, meanings] : block.operators)
    for (const oprec* op : meanings)
      if (op->flags.has(IdFlag::Undefined)) undefined.push_back(op);
  std::ranges::sort(undefined, [](const oprec* a, const oprec* b) {
    return comes_before(binpos(a->bin), binpos(b->bin));
  });
  for (const oprec* op : undefined) {
    const std::string_view text = op->name != Name::None ? nametext(op->name) : symname(op->code);
    report(Diag::ForwardOperatorWithoutBody, binpos(op->bin), text);
  }
}

// Routines declared FORWARD and never given their body, and labels jumped to and never placed.
void check_entries(const blkrec& block) {
  for (const idrec* entry : block.entries) {
    if (!entry->flags.has(IdFlag::Undefined)) continue;
    if (is_routine(entry)) {
      report(Diag::ForwardWithoutBody, binpos(entry->bin), nametext(entry->name));
    } else if (entry->kind == IdKind::Label && entry->flags.has(IdFlag::Used)) {
      report(Diag::LabelNotPlaced, binpos(entry->bin));
    }
  }
}

// The designator of a field that lies in variants: the record, then its unions and structs.
binnode* variant_designator(binnode* record, std::span<const Name> path) {
  binnode* designator = record;
  for (const Name part : path) {
    const AtPosition there(binpos(record));
    binnode* selection = binnew(Sym::Dot);
    binllink(selection, designator);
    binappend(selection, binnewsym(part));
    designator = selection;
  }
  return designator;
}

void declare_field(blkrec& block, const Field& field, binnode* record) {
  idrec& entry = field_entries.emplace_back();
  entry.name = field_name(field.name);
  entry.csym = field_csym(field.name);
  entry.kind = IdKind::Var;
  entry.block = &block;
  entry.type = field.type;
  entry.bin = field.name;
  entry.with = variant_designator(record, field.path);
  block.entries.push_back(&entry);
  block.by_name.try_emplace(entry.name, &entry);
}

}  // namespace

blkrec* current_block() { return innermost; }

blkrec* routine_block() {
  blkrec* block = innermost;
  while (block && block->is_with_scope) block = block->outer;
  return block;
}

blkrec* blkenter(idrec* routine) {
  blkrec* block = blknew(false);
  if (idkind(routine) == IdKind::Function) {
    block->function = routine;
    block->result = result_variable(routine, block);
  }
  return block;
}

void blkleave() {
  if (!innermost) return;
  check_operators(*innermost);
  check_entries(*innermost);
  if (innermost->outer) innermost = innermost->outer;
}

void withenter(binnode* type, binnode* designator) {
  blkrec* outer = innermost;
  blkrec* block = blknew(true);
  if (outer) block->function = outer->function;
  binnode* record = bintype(type);
  if (binkind(record) != Sym::Record) return;
  for_each_field(record, [&](const Field& field) { declare_field(*block, field, designator); });
}

}  // namespace korc
