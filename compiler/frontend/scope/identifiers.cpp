// The identifier table: declaring names, with the rules for redeclarations, overloads and FORWARD
// routines, and finding them again from the current block outward.
#include "compiler/frontend/scope/identifiers.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/overloads.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

// Entries live until korc ends, where they were made.
std::deque<idrec> pool;

// The hidden entries of each block, kept apart so that no clash and no chain of overloads of the
// unit's own meets them. Each name begins a chain of its own.
std::unordered_map<const blkrec*, std::unordered_map<Name, idrec*>> hidden_entries;

// Only the interface reader works while the import block is current.
bool sees_hidden() {
  const blkrec* block = current_block();
  return block && block->level == import_level;
}

bool findable(const idrec* entry) { return sees_hidden() || !idhidden(entry); }

void append(idrec*& first, idrec* entry) {
  entry->overload = nullptr;
  if (!first) {
    first = entry;
    return;
  }
  idrec* last = first;
  while (last->overload) last = last->overload;
  last->overload = entry;
}

idrec* first_findable(idrec* entry) {
  while (entry && !findable(entry)) entry = entry->overload;
  return entry;
}

idrec* chain(const std::unordered_map<Name, idrec*>& by_name, Name name) {
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

// What the insertion of an entry came to.
enum class Outcome {
  Inserted,
  Forward,   // the entry defines a routine declared FORWARD, which stands for it
  Conflict,  // reported; the earlier entry stays
  Hidden,    // by an earlier one that stands for it
};

struct Insertion {
  idrec* entry;  // the one that the name now stands for
  Outcome outcome;
};

// A new routine against one earlier entry of its name: nothing when the two can stand side by side,
// else what becomes of the new one.
std::optional<Insertion> weigh(idrec* earlier, const idrec* routine) {
  const std::string& text = nametext(routine->name);
  const bool is_function = routine->kind == IdKind::Function;
  if (!is_routine(earlier) && earlier->kind != IdKind::Type) {
    report(Diag::RoutineHidesOtherKind, text);
    return std::nullopt;
  }
  if (is_routine(earlier) && earlier->kind != routine->kind) {
    report(is_function ? Diag::FunctionNamedLikeProcedure : Diag::ProcedureNamedLikeFunction, text);
    return std::nullopt;
  }
  // A TYPE has no parameters: only a function with some can be its conversion function.
  if (!parlisteq(routine->parlist, earlier->parlist)) return std::nullopt;
  if (earlier->kind == routine->kind && earlier->flags.has(IdFlag::Undefined)) {
    const bool results_differ = !is_fallback(earlier->type) && !is_fallback(routine->type) &&
                                !bintypeeq(earlier->type, routine->type);
    if (is_function && results_differ) report(Diag::ForwardResultDiffers, text);
    return Insertion{earlier, Outcome::Forward};
  }
  report(Diag::RoutineRedeclared, text);
  return Insertion{earlier, Outcome::Conflict};
}

// Whether an imported routine hides another one: a module may declare again what the standard
// module declares, as i_ari does the READ of an INTERVAL, and its routine is the one meant.
bool hides(const idrec* routine, const idrec* other) {
  const auto imported = [](const idrec* entry) {
    return is_routine(entry) && entry->flags.has(IdFlag::Imported);
  };
  return imported(routine) && imported(other) && !routine->flags.has(IdFlag::FromStandardModule) &&
         other->flags.has(IdFlag::FromStandardModule) && routine->kind == other->kind &&
         parlisteq(routine->parlist, other->parlist);
}

Insertion insert(blkrec* block, idrec* entry) {
  if (!block) return {entry, Outcome::Conflict};  // before the outermost block: nowhere to go
  entry->block = block;
  if (idhidden(entry)) {
    idrec*& first = hidden_entries[block][entry->name];
    for (const idrec* earlier = first; earlier; earlier = earlier->overload)
      if (earlier == entry) return {entry, Outcome::Inserted};  // entered before
    append(first, entry);
    block->entries.push_back(entry);
    return {entry, Outcome::Inserted};
  }
  idrec*& first = block->by_name[entry->name];
  if (first && !is_routine(entry)) {
    report(Diag::Redeclared, nametext(entry->name));
    return {first, Outcome::Conflict};
  }
  for (idrec** link = &first; *link; link = &(*link)->overload) {
    idrec* earlier = *link;
    if (hides(entry, earlier)) {
      entry->overload = earlier->overload;
      *link = entry;
      std::replace(block->entries.begin(), block->entries.end(), earlier, entry);
      return {entry, Outcome::Inserted};
    }
    if (hides(earlier, entry)) return {earlier, Outcome::Hidden};
    if (const std::optional<Insertion> insertion = weigh(earlier, entry)) return *insertion;
  }
  append(first, entry);
  block->entries.push_back(entry);
  return {entry, Outcome::Inserted};
}

// What a routine declares that its inner routines can reach: the variables and parameters in its
// frame, and its constants and types.
bool is_shareable(const idrec* entry) {
  switch (entry->kind) {
    case IdKind::Var:
    case IdKind::Param:
    case IdKind::VarParam:
    case IdKind::Const:
    case IdKind::Type: return true;
    default: return false;
  }
}

// Whether a routine's own block lies between the current block and the entry's, which encloses
// it. WITH scopes do not count.
bool used_from_inner_routine(const idrec* entry) {
  bool crossed = false;
  for (const blkrec* block = current_block(); block; block = block->outer) {
    if (block == entry->block) return crossed;
    if (!block->is_with_scope) crossed = true;
  }
  return false;
}

void note_shared(idrec* entry) {
  entry->flags.set(IdFlag::Shared);
  if (!is_variable(entry)) return;
  blkrec* home = entry->block;
  while (home->is_with_scope && home->outer) home = home->outer;
  home->has_shared_locals = true;
}

idrec* hidden_chain(const blkrec* block, Name name) {
  if (!sees_hidden()) return nullptr;
  const auto hidden = hidden_entries.find(block);
  return hidden == hidden_entries.end() ? nullptr : chain(hidden->second, name);
}

// The first findable entry of the name, from the current block outward, that `wanted` accepts.
template <typename Wanted>
idrec* find_outward(Name name, Wanted wanted) {
  for (const blkrec* block = current_block(); block; block = block->outer) {
    for (idrec* entry = first_findable(chain(block->by_name, name)); entry;
         entry = first_findable(entry->overload))
      if (wanted(entry)) return entry;
    for (idrec* entry = hidden_chain(block, name); entry; entry = entry->overload)
      if (wanted(entry)) return entry;
  }
  return nullptr;
}

bool has_routine_parameters(const idrec* routine) {
  for (const binnode* formal = routine->parlist; formal; formal = binright(formal))
    if (binkind(formal) == Sym::Procedure || binkind(formal) == Sym::Function) return true;
  return false;
}

constexpr std::array<std::string_view, 11> kind_texts = {
    "unknown",  "constant", "type",     "function",  "procedure",          "label",
    "function", "function", "variable", "parameter", "variable parameter",
};
static_assert(kind_texts.size() == static_cast<size_t>(IdKind::VarParam) + 1);

}  // namespace

idrec* idnew(Name name, IdKind kind) {
  idrec& entry = pool.emplace_back();
  entry.name = name;
  entry.kind = kind;
  entry.block = current_block();
  const bool at_unit_level = entry.block && entry.block->level == unit_level;
  if (at_unit_level) entry.module = own_module();
  entry.csym = c_own_name(name, at_unit_level && !is_routine(&entry));
  return &entry;
}

bool idhidden(const idrec* entry) {
  return entry && entry->flags.has(IdFlag::Imported) && !entry->flags.has(IdFlag::Global);
}

idrec* idinsert(blkrec* block, idrec* entry) { return insert(block, entry).entry; }

idrec* idinsertcur(Name name, IdKind kind) { return idinsert(current_block(), idnew(name, kind)); }

void iddeclout(binnode* heading) {
  idrec* routine = binid(heading);
  if (!routine) return;
  // Calls match routine arguments against the formals by this flag, imported routines included.
  if (has_routine_parameters(routine)) routine->flags.set(IdFlag::HasRoutineParameters);
  blkrec* block = routine->block ? routine->block : current_block();
  const auto [entry, outcome] = insert(block, routine);
  if (outcome == Outcome::Forward) {
    entry->flags.clear(IdFlag::Undefined);
    entry->flags.set(IdFlag::Global,
                     idflag(entry, IdFlag::Global) || idflag(routine, IdFlag::Global));
    if (blkrec* own = current_block(); own && own->function == routine) own->function = entry;
    binupid(heading, entry);
  }
  // After a conflict the body goes on with its own entry, which no lookup finds.
  if (outcome == Outcome::Inserted || outcome == Outcome::Forward) entry->bin = heading;
}

idrec* idsearch(const blkrec* block, Name name) {
  if (!block) return nullptr;
  if (idrec* entry = first_findable(chain(block->by_name, name))) return entry;
  return hidden_chain(block, name);
}

idrec* idfind(Name name) {
  for (const blkrec* block = current_block(); block; block = block->outer)
    if (idrec* entry = idsearch(block, name)) return entry;
  return nullptr;
}

idrec* idlookup(Name name) {
  idrec* entry = idfind(name);
  idnoteuse(entry);
  return entry;
}

idrec* typelookup(Name name) {
  idrec* type = find_outward(name, [](const idrec* entry) { return entry->kind == IdKind::Type; });
  if (type) type->flags.set(IdFlag::Used);
  return type;
}

void idnoteuse(idrec* entry) {
  if (!entry) return;
  entry->flags.set(IdFlag::Used);
  if (!is_shareable(entry) || !entry->block || entry->block->level <= unit_level) return;
  if (used_from_inner_routine(entry)) note_shared(entry);
}

std::string_view idkindtext(IdKind kind) {
  const auto index = static_cast<size_t>(kind);
  return index < kind_texts.size() ? kind_texts[index] : kind_texts.front();
}

}  // namespace korc
