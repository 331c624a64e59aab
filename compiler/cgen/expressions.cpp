// Expressions in C: operators with the parentheses that C's own precedence needs, literals,
// designators of variables (through frames, dereferenced for VAR parameters, qualified for fields
// opened by WITH), and calls, with the static links of routines passed as arguments.
//
// Each node is written where its context binds with some C precedence; a node that binds less
// tightly than that is enclosed. So NOT (a = b) is !(a == b), and p^[i] is (*p)[i].
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// C's precedences, from the loosest up.
namespace precedence {
constexpr int comma = 1;
constexpr int assignment = 2;
constexpr int conditional = 3;
constexpr int logical_or = 4;
constexpr int logical_and = 5;
constexpr int equality = 9;
constexpr int relational = 10;
constexpr int additive = 12;
constexpr int multiplicative = 13;
constexpr int unary = 15;  // and casts
constexpr int postfix = 16;
constexpr int primary = 17;
}  // namespace precedence

struct COperator {
  Sym code;
  std::string_view text;
  int binding;
};

// The dialect's operators that C has, on the types for which typing left them to C.
constexpr COperator c_operators[] = {
    {Sym::Plus, "+", precedence::additive},
    {Sym::Minus, "-", precedence::additive},
    {Sym::Times, "*", precedence::multiplicative},
    {Sym::Divide, "/", precedence::multiplicative},
    {Sym::Or, "||", precedence::logical_or},
    {Sym::And, "&&", precedence::logical_and},
    {Sym::Equal, "==", precedence::equality},
    {Sym::NotEqual, "!=", precedence::equality},
    {Sym::Less, "<", precedence::relational},
    {Sym::LessEqual, "<=", precedence::relational},
    {Sym::Greater, ">", precedence::relational},
    {Sym::GreaterEqual, ">=", precedence::relational},
};

// The rows by code, since every node written asks for its own.
constexpr auto c_operator_of_code = [] {
  std::array<const COperator*, std::numeric_limits<std::underlying_type_t<Sym>>::max() + 1> rows{};
  for (const COperator& row : c_operators) rows[static_cast<std::size_t>(row.code)] = &row;
  return rows;
}();

const COperator* c_operator(Sym code) { return c_operator_of_code[static_cast<std::size_t>(code)]; }

// DIV truncates and MOD gives 0..b-1, whatever the signs; the run time's routines do so, and trap
// a division by zero.
std::string_view division_routine(Sym code) {
  if (code == Sym::Div) return "a_div_";
  if (code == Sym::Mod) return "a_mod_";
  return {};
}

bool own_level(const blkrec* home) { return gen.routine && gen.routine->block == home; }

const Frame* frame_for(const idrec* entry) {
  if (!is_shared(entry)) return nullptr;
  const auto found = gen.frames.find(home_block(entry));
  return found == gen.frames.end() ? nullptr : &found->second;
}

// The elements of an argument or index list.
std::vector<binnode*> elements(binnode* list) { return binelements(Sym::Comma, list); }

bool is_passed_routine(const binnode* argument) {
  return binkind(argument) != Sym::cRout && is_routine(binid(argument));
}

void genroutine_designator(const idrec* routine) {
  const Frame* frame = is_routine_parameter(routine) ? frame_for(routine) : nullptr;
  if (frame && !own_level(home_block(routine))) emit(nametext(frame->pointer) + "->");
  emit(cname(routine));
}

// One argument as C receives it. A routine passed as an argument is two: the routine, then its
// static link.
struct CArgument {
  binnode* node;
  const idrec* routine = nullptr;
  bool link = false;
};

std::vector<CArgument> c_arguments(binnode* list) {
  const std::vector<binnode*> given = elements(list);
  std::vector<CArgument> arguments;
  arguments.reserve(given.size());  // enough unless a routine is passed
  for (binnode* argument : given) {
    if (is_passed_routine(argument)) {
      arguments.push_back({argument, binid(argument), false});
      arguments.push_back({argument, binid(argument), true});
    } else {
      arguments.push_back({argument});
    }
  }
  return arguments;
}

void genargument(const CArgument& argument) {
  if (!argument.routine) return genexpr(argument.node, precedence::assignment);
  if (argument.link) return genstaticlink(argument.routine);
  genroutine_designator(argument.routine);
}

// The argument at the index of a call, as C receives it, after the comma that parts it from the
// one before. With c_texts, a string literal goes as a plain C text. The first may be given as a
// text in its place.
void gencall_argument(std::size_t index, binnode* argument, bool c_texts,
                      const std::string* first) {
  if (index > 0) emit(", ");
  const idrec* routine = is_passed_routine(argument) ? binid(argument) : nullptr;
  if (index == 0 && first) {
    emit(*first);
  } else if (c_texts && binkind(argument) == Sym::cScon) {
    emit(c_string_literal(bincharp(argument)));
  } else {
    genargument({argument, routine});
  }
  if (routine) {
    emit(", ");
    genargument({argument, routine, true});
  }
}

// The arguments of a call, written straight from its list, with no vector of them made.
void genarguments(binnode* list, bool c_texts = false, const std::string* first = nullptr) {
  emit("(");
  std::size_t index = 0;
  binvisit(Sym::Comma, list, [&index, c_texts, first](binnode* argument) {
    gencall_argument(index++, argument, c_texts, first);
  });
  emit(")");
}

// A call through a routine parameter. The arguments are worked out first, since they may call
// through parameters themselves; then the static link is set, just before the call, and cleared
// after it, so that it never outlives the call that it is for.
void genparameter_call(const binnode* call, const idrec* routine) {
  std::vector<std::string> temporaries;
  emit("({ ");
  for (const CArgument& argument : c_arguments(binright(call))) {
    temporaries.push_back(nametext(unique_name("ka")));
    emit("__auto_type " + temporaries.back() + " = ");
    genargument(argument);
    emit("; ");
  }
  emit(nametext(gen.static_link) + " = ");
  genstaticlink(routine);
  emit("; ");
  const bool is_function = idkind(routine) == IdKind::Function;
  std::string result;
  if (is_function) {
    result = nametext(unique_name("ka"));
    emit("__auto_type " + result + " = ");
  }
  genroutine_designator(routine);
  emit("(");
  for (size_t i = 0; i < temporaries.size(); ++i)
    emit(temporaries[i] + (i + 1 < temporaries.size() ? ", " : ""));
  emit("); " + nametext(gen.static_link) + " = NULL; ");
  if (is_function) emit(result + "; ");
  emit("})");
}

void gencall(binnode* call) {
  markline(call);
  const idrec* routine = binid(call);
  if (is_routine_parameter(routine)) return genparameter_call(call, routine);
  emit(nametext(gennodename(call)));
  genarguments(binright(call));
}

// The run-time routines whose text arguments are plain C texts (patterns, the names of files and
// of file variables), not the dialect's characters.
bool takes_c_texts(std::string_view routine) {
  return routine == "s_cons" || routine == "y_suba" || routine == "f_rset" || routine == "f_rwri";
}

// Whether the element access, given the copy of its descriptor, is written as y_inxN: a checked
// one, in a pass whose indices were tested before it.
bool goes_unchecked(std::string_view routine, const std::string* copy) {
  return copy && gen.unchecked_accesses && is_checked_access(routine);
}

// Whether evaluating the operand can neither trap nor trace nor change anything: then it does not
// matter when it is evaluated. Variables, literals other than REALs (a REAL literal may convert
// again, which can show), C operators on such operands, and element accesses that go unchecked.
bool is_quiet(const binnode* node) {
  switch (binkind(node)) {
    case Sym::cIcon:
    case Sym::cCcon:
    case Sym::cBcon: return true;
    case Sym::cCall: {
      if (!goes_unchecked(nametext(binsym(node)), descriptor_copy(node))) return false;
      const std::vector<binnode*> arguments = elements(binright(node));
      return std::all_of(arguments.begin() + 1, arguments.end(), is_quiet);
    }
    default:
      if (binholds(node, Slot::Entry))
        return binkind(node) != Sym::cRout && is_variable(binid(node));
      return c_operator(binkind(node)) && is_quiet(binleft(node)) && is_quiet(binright(node));
  }
}

// r_addX(a, r_mulX(b, c)) and r_subX(a, r_mulX(b, c)) as the one call r_addX_mulX(a, b, c) or
// r_subX_mulX(a, b, c), which gives the same result, flags, traps and trace. Only for quiet
// operands, since C evaluates arguments in an order of its own: with one call fewer, the
// product could otherwise come before or after an operand that traps.
bool gensum_of_product(binnode* call, const std::string& routine) {
  if (routine.size() != 6 || !(routine.starts_with("r_add") || routine.starts_with("r_sub")))
    return false;
  const std::vector<binnode*> operands = elements(binright(call));
  if (operands.size() != 2 || binkind(operands[1]) != Sym::cCall) return false;
  const std::string product_routine = "r_mul" + routine.substr(5);
  if (nametext(binsym(operands[1])) != product_routine) return false;
  const std::vector<binnode*> factors = elements(binright(operands[1]));
  if (factors.size() != 2 || !is_quiet(operands[0]) || !is_quiet(factors[0]) ||
      !is_quiet(factors[1]))
    return false;
  markline(operands[1]);
  emit(routine + "_" + product_routine.substr(2));
  emit("(");
  gencall_argument(0, operands[0], false, nullptr);
  gencall_argument(1, factors[0], false, nullptr);
  gencall_argument(2, factors[1], false, nullptr);
  emit(")");
  return true;
}

void genccall(binnode* call) {
  markline(call);
  const std::string& routine = nametext(binsym(call));
  if (gensum_of_product(call, routine)) return;
  const std::string* copy = descriptor_copy(call);
  // y_ixcN becomes y_inxN, which reaches the same element without the check.
  if (goes_unchecked(routine, copy)) {
    emit("y_inx" + routine.substr(5));
  } else {
    emit(routine);
  }
  genarguments(binright(call), takes_c_texts(routine), copy);
}

// The run time's conversion of real literals, which has a form that remembers its results.
constexpr std::string_view library_conversion = "r_cnst";

void genliteral(const binnode* node) {
  markline(node);
  switch (binkind(node)) {
    case Sym::cIcon: {
      const std::int32_t value = node->value;
      if (value == INT32_MIN) {
        emit("(-2147483647-1)");
      } else if (value < 0) {
        emit("(" + std::to_string(value) + ")");
      } else {
        emitlong(value);
      }
      return;
    }
    case Sym::cCcon: emitchar(node->value); return;
    case Sym::cBcon: emitlong(node->value != 0); return;
    case Sym::cScon:
      emit("(a_char *) ");
      emitstring(bincharp(node));
      return;
    case Sym::cRcon: {
      // The run time converts the decimal text exactly; C's own conversion is not relied on.
      const std::string conversion = standard.real_conversion ? cname(standard.real_conversion)
                                                              : std::string(library_conversion);
      if (conversion != library_conversion) {
        emit(conversion + "(");
        emitstring(bincharp(node));
        emit(")");
        return;
      }
      // The library's conversion: each occurrence keeps its value in a memo of its own, and
      // converts again only where that shows, under "-tr" or "-cc" or to raise a flag or a trap.
      emit("({ static r_memo memo; r_once(&memo, ");
      emitstring(bincharp(node));
      emit("); })");
      return;
    }
    default: return;
  }
}

int binding_of(const binnode* node) {
  const Sym kind = binkind(node);
  if (const COperator* row = c_operator(kind)) return row->binding;
  switch (kind) {
    case Sym::Assign: return precedence::assignment;
    case Sym::RightParen:
    case Sym::Sizeof:
    case Sym::Address:
    case Sym::Caret:
    case Sym::UnaryMinus:
    case Sym::Not:
    case Sym::cScon: return precedence::unary;
    case Sym::Dot:
    case Sym::Index: return precedence::postfix;
    case Sym::cIcon: return precedence::primary;  // a negative one is enclosed already
    default: return binholds(node, Slot::Entry) ? precedence::postfix : precedence::primary;
  }
}

void genunary(std::string_view text, binnode* operand) {
  emit(text);
  // One above unary, so that - -x cannot become the decrement --x.
  genexpr(operand, precedence::unary + 1);
}

void gencast(binnode* cast) {
  binnode* type = binleft(cast);
  emit("(");
  if (binkind(type) == Sym::cCsymbol) {
    emit(nametext(binsym(type)));
  } else {
    genabstype(type);
  }
  emit(") ");
  genexpr(binright(cast), precedence::unary);
}

void genselection(binnode* selection) {
  binnode* record = binleft(selection);
  const std::string field = nametext(binsym(binright(selection)));
  if (binkind(record) == Sym::Caret) {
    genexpr(binleft(record), precedence::postfix);
    emit("->" + field);
  } else {
    genexpr(record, precedence::postfix);
    emit("." + field);
  }
}

void genindex(binnode* access) {
  genexpr(binleft(access), precedence::postfix);
  for (binnode* index : elements(binright(access))) {
    emit("[");
    genexpr(index, precedence::comma + 1);
    emit("]");
  }
}

void genconditional(binnode* node) {
  binnode* branches = binright(node);
  emit("(");
  genexpr(binleft(node), precedence::logical_or);
  emit(" ? ");
  genexpr(binleft(branches), precedence::assignment);
  emit(" : ");
  genexpr(binright(branches), precedence::conditional);
  emit(")");
}

// Whether a C operator of that precedence compares or combines truth values.
bool is_logical(int binding) {
  return binding >= precedence::logical_or && binding <= precedence::relational;
}

// An operand of a comparison or a logical operator that is one itself is enclosed although C
// would not need it, so that no C compiler suggests it.
int operand_context(const binnode* operand, int binding) {
  return is_logical(binding) && is_logical(binding_of(operand)) ? precedence::primary : binding;
}

void genbinary(binnode* node, std::string_view text, int binding) {
  genexpr(binleft(node), operand_context(binleft(node), binding));
  markline(node);
  emit(" ");
  emit(text);
  emit(" ");
  genexpr(binright(node), operand_context(binright(node), binding + 1));
}

void genentry(binnode* node) {
  const idrec* entry = binid(node);
  if (binkind(node) == Sym::cRout) return gencall(node);
  switch (idkind(entry)) {
    case IdKind::Function:
    case IdKind::Procedure: genroutine_designator(entry); return;
    case IdKind::Const:
    case IdKind::Type: emit(cname(entry)); return;
    case IdKind::Unknown:
    case IdKind::Label: emit("0"); return;  // only after an error
    default: denCid(entry, node); return;
  }
}

void write(binnode* node) {
  const Sym kind = binkind(node);
  if (binholds(node, Slot::Entry)) return genentry(node);
  if (const COperator* row = c_operator(kind)) return genbinary(node, row->text, row->binding);
  if (const std::string_view routine = division_routine(kind); !routine.empty()) {
    emit(routine);
    emit("(");
    genexpr(binleft(node), precedence::assignment);
    emit(", ");
    genexpr(binright(node), precedence::assignment);
    emit(")");
    return;
  }
  switch (kind) {
    case Sym::cIcon:
    case Sym::cCcon:
    case Sym::cBcon:
    case Sym::cScon:
    case Sym::cRcon: return genliteral(node);
    case Sym::Nil: emit("NULL"); return;
    case Sym::cCsymbol:
    case Sym::cTempused:
    case Sym::cTempvar:
    case Sym::cRegister:
    case Sym::cTemptype: emit(nametext(binsym(node))); return;
    case Sym::cCall: return genccall(node);
    case Sym::cOpptr: emit(nametext(gennodename(node))); return;
    case Sym::RightParen: return gencast(node);
    case Sym::Sizeof:
      emit("sizeof(");
      genabstype(binright(node));
      emit(")");
      return;
    case Sym::Address: return genunary("&", binright(node));
    case Sym::Caret: return genunary("*", binleft(node));
    case Sym::UnaryMinus: return genunary("-", binright(node));
    case Sym::Not: return genunary("!", binright(node));
    case Sym::UnaryPlus: genexpr(binright(node), precedence::unary); return;
    case Sym::Dot: return genselection(node);
    case Sym::Index: return genindex(node);
    case Sym::If: return genconditional(node);
    case Sym::Assign:
      genexpr(binleft(node), precedence::unary);
      emit(" = ");
      genexpr(binright(node), precedence::assignment);
      return;
    case Sym::LeftParen: {
      emit("(");
      bool first = true;
      for (binnode* part : elements(binright(node))) {
        if (!first) emit(", ");
        first = false;
        genexpr(part, precedence::assignment);
      }
      emit(")");
      return;
    }
    default:
      // Only a tree that analysis left in error gets here; the C compiler is to stop on it.
      emit("#error in genexpr#");
      return;
  }
}

}  // namespace

void genexpr(binnode* node, int context) {
  if (!node) return;
  check_stack();
  const bool enclosed = binding_of(node) < context;
  if (enclosed) emit("(");
  write(node);
  if (enclosed) emit(")");
}

std::string expr_text(binnode* node, int context) {
  return emitcapture([&] { genexpr(node, context); });
}

Name gennodename(const binnode* node) {
  if (binholds(node, Slot::Name)) return binsym(node);
  if (const oprec* op = binop(node)) return opcname(op);
  return idcname(binid(node));
}

std::string dialect_name(const idrec* entry) { return nametext(idname(entry)); }

void denCid(const idrec* entry, const binnode* at) {
  if (!entry) {
    report(Diag::DesignatorWithoutEntry, binpos(at), "function denCid");
    emit("0");
    return;
  }
  if (entry->with) {
    // A field that WITH opened: the record it is in, then the field.
    binnode* record = entry->with;
    if (binkind(record) == Sym::Caret) {
      genexpr(binleft(record), precedence::postfix);
      emit("->");
    } else {
      genexpr(record, precedence::postfix);
      emit(".");
    }
    emit(cname(entry));
    return;
  }
  const Frame* frame = frame_for(entry);
  const bool own = own_level(home_block(entry));
  if (idkind(entry) == IdKind::VarParam) {
    // Its frame holds its address, whatever its type.
    if (frame && !own) {
      emitjoined({"(*", nametext(frame->pointer), "->", cname(entry), ")"});
    } else if (c_array(entry->type)) {
      emit(cname(entry));
    } else {
      emitjoined({"(*", cname(entry), ")"});
    }
    return;
  }
  if (frame) emitjoined({nametext(frame->pointer), "->"});
  emit(cname(entry));
}

std::string entry_designator(const idrec* entry) {
  return emitcapture([&] { denCid(entry, idbin(entry)); });
}

}  // namespace korc
