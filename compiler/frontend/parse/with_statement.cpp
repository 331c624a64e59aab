// The parser of WITH statements.
#include "compiler/frontend/parse/labels.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/statements.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// How many records of one statement may need a pointer to hold them.
constexpr int max_pointers = 15;

bool can_be_opened(const Typed& record) {
  if (is_fallback(record.type)) return false;
  const idrec* type = binid(record.type);
  if (typekind(record.type) != Sym::Record) {
    report(Diag::WithNotRecord);
    return false;
  }
  if (idflag(type, IdFlag::Imported) && !idflag(type, IdFlag::GlobalStructure))
    report(Diag::OpaqueType, type_name(record.type));
  if (record.value_class != ValueClass::Variable) report(Diag::WithNotVariable);
  return true;
}

bool is_plain_identifier(const binnode* designator) {
  return binid(designator) && !binright(designator);
}

// The record as seen through a pointer that is set before the body, so that it stays the same
// whatever the body does to the indices and pointers that led to it.
binnode* pinned(const Typed& record, Position position) {
  const AtPosition there(position);
  binnode* pointer_type = binnew(Sym::Caret);
  binrlink(pointer_type, record.type);
  const Name pointer = binlocalvar("wi", pointer_type);
  pendingadd(binjoin(Sym::Assign, binnewsym(pointer), binaddress(record.node)));
  return binjoin(Sym::Caret, binnewsym(pointer), nullptr);
}

// records = designator { "," designator }
// Each opens a scope, in which the next is looked up.
void records() {
  int pointers = 0;
  do {
    const Position position = current_position;
    const Typed record = exprtype(untyped_expression(Sequel::ThenOrDo), Context::Target);
    if (!can_be_opened(record)) continue;
    if (is_plain_identifier(record.node)) {
      withenter(record.type, record.node);
    } else {
      if (pointers++ == max_pointers) report(Diag::TooManyWithRecords);
      withenter(record.type, pinned(record, position));
    }
  } while (accept(Sym::Comma));
}

}  // namespace

// with_statement = WITH records DO statement
binnode* with_statement() {
  const blkrec* outside = current_block();
  nextsym();
  records();
  binnode* pending = pendingtake();
  require(Sym::Do);
  const ClosedBody closed;
  binnode* body = statement();
  while (current_block() != outside) blkleave();
  return body ? splicebefore(pending, body) : pending;
}

}  // namespace korc
