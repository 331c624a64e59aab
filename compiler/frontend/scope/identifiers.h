// The identifier table: declaring names and finding them again.
//
// Each block holds its entries by name; entries of one name in one block are overloads, chained in
// the order of declaration. Lookups go from the current block outward.
//
// An imported entry without the Global flag is hidden: it belongs to a module that the unit uses
// only through others, or is a private type that an interface needs. The unit's own lookups pass
// over it, and it clashes with no other entry, so its flags must be set before it is inserted.
// While the import block is current, that is while interfaces are read, lookups find it too.
#pragma once

#include <string_view>

#include "compiler/frontend/tree/entries.h"

namespace korc {

// An entry of the current block that no lookup finds yet.
idrec* idnew(Name name, IdKind kind);

// Enters it in a block. If the name is taken there, and it is no valid overload, that is reported
// and the earlier entry returned; so is, silently, the FORWARD declaration of a routine.
idrec* idinsert(blkrec* block, idrec* entry);

// Whether the unit's own lookups pass over the entry.
bool idhidden(const idrec* entry);

// Declares a new name in the current block, by the same rules.
idrec* idinsertcur(Name name, IdKind kind);

// Declares the routine that the node carries in the block that was current when its entry was
// made: for a heading, the block around the routine's own, which is the current one. After a
// FORWARD declaration the node, and the block of a function, carry the earlier entry instead.
void iddeclout(binnode* heading);

// The first entry of that name in one block; its overloads follow it. Like all lookups, it gives
// null for none.
idrec* idsearch(const blkrec* block, Name name);

// The innermost entry of that name. idlookup also notes the use.
idrec* idfind(Name name);
idrec* idlookup(Name name);

// The innermost TYPE of that name, passing over all other kinds.
idrec* typelookup(Name name);

// Notes a use of the entry from the current block: one from an inner routine makes it Shared.
void idnoteuse(idrec* entry);

// What messages call an entry of that kind: "constant", "variable parameter" and so on.
std::string_view idkindtext(IdKind kind);

}  // namespace korc
