// The small trees that the generated statements are made of, in the forms the C generator writes.
#include <vector>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/tree/edit.h"

namespace korc::dot {
namespace {

// The trap of a failed conformity check: an index error, with one message item.
constexpr std::int32_t index_trap = 0x1300;
constexpr std::int32_t message_item = 0x7E00;
constexpr std::int32_t one_item_slots = 2;

// The trap of INTVAL(a, b) with a > b: an argument error, with the run-time's message for it.
constexpr std::int32_t argument_trap = 0x1200;
constexpr std::int32_t reversed_bounds_message = 410;

// e_trap((a_btyp) code, 2, 0x7E00, message)
binnode* d_mktrap(std::int32_t code, int message) {
  binnode* cast = binnew(Sym::RightParen);
  binlside(cast, binnewsym(namelookup("a_btyp")));
  binappend(cast, binnewvalue(code));
  return d_mkcall("e_trap", {cast, binnewvalue(one_item_slots), binnewvalue(message_item),
                             binnewvalue(message)});
}

}  // namespace

binnode* d_sym(Name name) { return binnewsym(name); }

binnode* d_mkcall(std::string_view routine, std::initializer_list<binnode*> arguments) {
  std::vector<binnode*> present;
  for (binnode* argument : arguments)
    if (argument) present.push_back(argument);
  binnode* call = binnewsym(namelookup(routine), Sym::cCall);
  binappend(call, binlist(Sym::Comma, present));
  return call;
}

binnode* d_mkassign(binnode* target, binnode* source) {
  return binjoin(Sym::Assign, target, source);
}

binnode* d_mkminus(binnode* a, binnode* b) { return binjoin(Sym::Minus, a, b); }

binnode* d_mkfor(binnode* variable, binnode* start, binnode* limit, binnode* body, bool downward) {
  if (!variable || !start || !limit) {
    d_check(!variable ? "'run_var' is NIL"
            : !start  ? "'start_expr' is NIL"
                      : "'end_expr' is NIL",
            nullptr);
    return nullptr;
  }
  return binjoin(Sym::For, d_mkassign(variable, start),
                 binjoin(downward ? Sym::Downto : Sym::To, limit, body));
}

binnode* d_mkif(binnode* condition, binnode* statement) {
  return binjoin(Sym::If, condition, statement);
}

binnode* d_mkequal(binnode* a, binnode* b, Sym relation) { return binjoin(relation, a, b); }

binnode* d_mkcheck(binnode* a, binnode* b, int message) {
  return d_mkif(d_mkequal(a, b, Sym::NotEqual), d_mktrap(index_trap, message));
}

// IF NOT r_le(lower, upper) THEN e_trap(...): as outside a #-expression, a NaN bound stops the
// program too.
binnode* d_mkboundcheck(binnode* lower, binnode* upper) {
  return d_mkif(binjoin(Sym::Not, nullptr, d_mkcall("r_le", {lower, upper})),
                d_mktrap(argument_trap, reversed_bounds_message));
}

binnode* d_mkreal(std::string_view text) { return binnewtext(text, Sym::cRcon); }

binnode* d_accu(int index) { return d_sym(frame.accumulator[index]); }
binnode* d_accuaddr(int index) { return binaddress(d_accu(index)); }

binnode* d_stmlist(std::initializer_list<binnode*> statements) {
  binnode* list = nullptr;
  for (binnode* statement : statements) d_appendstm(list, statement);
  return list;
}

void d_appendstm(binnode*& list, binnode* statement) {
  if (!statement) return;
  if (!list) {
    list = statement;
    return;
  }
  list = binjoin(Sym::Semicolon, list, statement);
}

}  // namespace korc::dot
