// The records that nodes refer to: identifiers, operators and the blocks that declare them.
// The tables that hold them are in scope/.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compiler/frontend/base/flags.h"
#include "compiler/frontend/tree/node.h"

namespace korc {

enum class IdKind : std::uint8_t {
  Unknown,  // used without a declaration, which has been reported
  Const,
  Type,
  Function,
  Procedure,
  Label,
  // All further kinds are variables.
  Res1Var,  // the result of a function
  Res2Var,  // the result of an operator
  Var,
  Param,
  VarParam,
};

// Operators take those of the flags that make sense for them.
enum class IdFlag {
  Global,           // exported, or visibly imported
  GlobalStructure,  // a type whose structure is exported with it
  Reached,          // a private type that the interface needs; known once that is written
  Imported,
  Used,
  Shared,     // a local that an inner routine uses
  Undefined,  // a FORWARD routine, a label not yet placed, a type only pointed to so far
  ProgramParameter,
  ResultAssigned,  // of a function
  External,
  Formal,  // a parameter, routine parameters included
  HasRoutineParameters,
  PassedAsArgument,  // a routine
  LeftVar,           // an operator whose left operand is a VAR parameter
  RightVar,
  FromStandardModule,  // a routine of stdmod, which one of another module with its signature hides
};

// A declared identifier.
struct idrec {
  Name name = Name::None;
  Name csym = Name::None;    // its C name as interface files give it; idcname spells it out
  Name module = Name::None;  // the module that declares it at its outermost level, if any
  IdKind kind = IdKind::Unknown;
  Flags<IdFlag> flags = {};
  blkrec* block = nullptr;     // where it is declared
  binnode* type = nullptr;     // of a TYPE, what it denotes; of a function, its result
  binnode* bin = nullptr;      // the declaring node
  binnode* value = nullptr;    // of a constant: a literal, or a named constant, perhaps negated
  binnode* parlist = nullptr;  // of a routine: its signature
  binnode* with = nullptr;     // of a field opened by WITH: the record it is in
  idrec* overload = nullptr;   // the next entry of the same name in its block
};

// A meaning of an operator symbol, of ":=", or of a name with a PRIORITY.
struct oprec {
  Sym code = Sym::Unknown;
  Name name = Name::None;    // None for a symbol
  Name csym = Name::None;    // the routine behind it; None for an operator that C has
  Name module = Name::None;  // as for an identifier
  Flags<IdFlag> flags = {};
  idrec* left = nullptr;  // the operand types; a monadic operator has only a right one
  idrec* right = nullptr;
  binnode* result = nullptr;
  binnode* bin = nullptr;
};

// A variable that the compiler adds to a routine for intermediate results.
struct Auxiliary {
  Name name;
  binnode* type;
  bool in_use;
};

// How deeply a block is nested. Routines and WITH statements add one each.
inline constexpr int standard_level = 1;
inline constexpr int import_level = 2;
inline constexpr int unit_level = 3;

// A scope.
struct blkrec {
  blkrec* outer = nullptr;
  int level = standard_level;
  bool is_with_scope = false;
  bool has_shared_locals = false;
  idrec* function = nullptr;  // whose block this is, if a function's
  idrec* result = nullptr;    // the result variable of a function or an operator

  std::vector<idrec*> entries = {};  // in the order of declaration, without a function's result
  std::unordered_map<Name, idrec*> by_name = {};
  std::unordered_map<Sym, std::vector<oprec*>> operators = {};
  std::vector<Auxiliary> auxiliaries = {};
};

// These take null too, as the entry of a node that has none.
inline Name idname(const idrec* entry) { return entry ? entry->name : Name::None; }
inline IdKind idkind(const idrec* entry) { return entry ? entry->kind : IdKind::Unknown; }
inline binnode* iddatyp(const idrec* entry) { return entry ? entry->type : nullptr; }
inline binnode* idbin(const idrec* entry) { return entry ? entry->bin : nullptr; }
inline binnode* idvalue(const idrec* entry) { return entry ? entry->value : nullptr; }
inline binnode* idparlist(const idrec* entry) { return entry ? entry->parlist : nullptr; }
inline int idlevel(const idrec* entry) { return entry ? entry->block->level : 0; }
inline bool idflag(const idrec* entry, IdFlag flag) { return entry && entry->flags.has(flag); }

inline bool is_variable(const idrec* entry) { return idkind(entry) >= IdKind::Res1Var; }
inline bool is_routine(const idrec* entry) {
  return idkind(entry) == IdKind::Function || idkind(entry) == IdKind::Procedure;
}

// Whether the node, by its entry or its kind, can denote a variable.
inline bool binisvar(const binnode* node) {
  if (binholds(node, Slot::Entry)) return is_variable(node->entry);
  return symhas(binkind(node), attribute::variable);
}

}  // namespace korc
