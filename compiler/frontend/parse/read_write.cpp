// The parser of READ, READLN, WRITE and WRITELN. Each item becomes a call of its own, so that a
// program can overload READ and WRITE for its types:
//
//   WRITELN(x:10:2, y)   is   WRITE(OUTPUT, x, 10, 2); WRITE(OUTPUT, y); WRITELN(OUTPUT)
#include <vector>

#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/parse/statements.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// The statement being parsed.
struct Transfer {
  Sym item_procedure;  // READ or WRITE
  Position position;
  binnode* file;  // not typed; each call gets a copy
  std::vector<binnode*> calls = {};
};

binnode* rwdefaultfile(Sym item_procedure) {
  const Sym file = item_procedure == Sym::Read ? Sym::Input : Sym::Output;
  return binnewid(file, stdentry(file));
}

// No file is part of another variable, so its name, or that of a conversion, shows it for one.
bool is_file(const binnode* argument) {
  return binkind(argument) != Sym::cArry && typekind(iddatyp(binid(argument))) == Sym::File;
}

// Adds the call of the procedure with the file and the further arguments.
void rwnewcall(Transfer& transfer, Sym procedure, std::vector<binnode*> arguments) {
  const AuxiliaryScope auxiliaries;
  binnode* call = binnewid(procedure, idlookup(nameof(procedure)));
  binuppos(call, transfer.position);
  arguments.insert(arguments.begin(), bincopy(transfer.file));
  binappend(call, binlist(Sym::Comma, arguments));
  if (binnode* typed = call_statement(call)) transfer.calls.push_back(typed);
}

// rwarg = expression { ":" expression }
void rwarg(Transfer& transfer, binnode* item) {
  std::vector<binnode*> arguments = {item};
  while (accept(Sym::Colon)) arguments.push_back(untyped_expression());
  rwnewcall(transfer, transfer.item_procedure, std::move(arguments));
}

// rwarguments = ( file | rwarg ) { "," rwarg } ")"
// Returns whether there was an item.
bool rwarguments(Transfer& transfer) {
  binnode* first = untyped_expression();
  bool has_items = !is_file(first);
  if (has_items) {
    rwarg(transfer, first);
  } else {
    transfer.file = first;
  }
  for (; accept(Sym::Comma); has_items = true) rwarg(transfer, untyped_expression());
  require(Sym::RightParen);
  return has_items;
}

}  // namespace

// rwstatement = ( READ | READLN | WRITE | WRITELN ) [ "(" rwarguments ]
binnode* rwstatement() {
  const Sym procedure = lookahead.code;
  const Sym item_procedure = at(Sym::Read, Sym::Readln) ? Sym::Read : Sym::Write;
  Transfer transfer{item_procedure, current_position, rwdefaultfile(item_procedure)};
  nextsym();
  const bool has_items = accept(Sym::LeftParen) && rwarguments(transfer);
  if (procedure != item_procedure || !has_items) rwnewcall(transfer, procedure, {});
  return binlist(Sym::Semicolon, transfer.calls);
}

}  // namespace korc
