// Statements in C, with the line numbers that the run time's trace-back shows, and the set-up and
// release of managed components that whole assignments, NEW and DISPOSE need.
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// A CASE range with more labels than this becomes one GNU case range.
constexpr std::int64_t most_listed_labels = 256;
constexpr int labels_per_line = 6;

// Braces around a statement, so that an inner IF cannot take an outer ELSE.
void genblock(binnode* node) {
  emit("{");
  emitindent();
  emitnl();
  genstm(node);
  emitundent();
  emit("}");
}

void genif(binnode* node) {
  binnode* branches = binright(node);
  const bool has_else = binkind(branches) == Sym::Else;
  emit("if (");
  genexpr(binleft(node));
  emit(") ");
  markline(node);
  genblock(has_else ? binleft(branches) : branches);
  if (has_else) {
    markline(branches);
    emit(" else ");
    genblock(binright(branches));
  }
  emitnl();
}

void genlabel_value(std::int64_t value) {
  emit("case ");
  emitlong(static_cast<long>(value));
  emit(": ");
}

void gencase_labels(binnode* labels) {
  for (binnode* label : binelements(Sym::Comma, labels)) {
    if (binkind(label) != Sym::Range) {
      genlabel_value(binvalue(label));
      continue;
    }
    const std::int64_t low = binvalue(binleft(label)), high = binvalue(binright(label));
    if (high - low >= most_listed_labels) {
      emit("case ");
      emitlong(static_cast<long>(low));
      emit(" ... ");
      emitlong(static_cast<long>(high));
      emit(": ");
      continue;
    }
    for (std::int64_t value = low; value <= high; ++value) {
      genlabel_value(value);
      if ((value - low + 1) % labels_per_line == 0 && value < high) emitnl();
    }
  }
}

void gencase(binnode* node) {
  emit("switch (");
  genexpr(binleft(node));
  emit(") {");
  emitindent();
  emitnl();
  binvisit(Sym::Semicolon, binright(node), [](binnode* arm) {
    markline(arm);
    if (binkind(arm) == Sym::Else) {
      emit("default: ");
    } else {
      gencase_labels(binleft(arm));
    }
    emitnl();
    emitindent();
    genstm(binright(arm));
    emit("break;");
    emitundent();
    emitnl();
  });
  emitundent();
  emit("}");
  emitnl();
}

// The line of a FOR or WHILE loop again at the end of a pass, for its test and the next pass. A
// pass that set no line of its own, since the count of line assignments stood at stores_before,
// left the loop's line as it found it, and needs none.
void genline_again(const binnode* loop, int stores_before) {
  if (gen.line_stores != stores_before) genline(loop, true, true);
}

// The passes of FOR v := s TO e DO b, once the test before the first one has let them start.
void genfor_passes(binnode* node) {
  binnode* direction = binright(node);
  const bool upward = binkind(direction) != Sym::Downto;
  binnode* variable = binleft(binleft(node));
  emit("for (;; ");
  genexpr(variable, 15);
  emit(upward ? "++) {" : "--) {");
  emitindent();
  emitnl();
  const int stores_before = gen.line_stores;
  genstm(binright(direction));
  genline_again(node, stores_before);
  emit("if (");
  genexpr(variable, 10);
  emit(upward ? " >= " : " <= ");
  genexpr(binleft(direction), 10);
  emit(") break;");
  emitundent();
  emitnl();
  emit("}");
  emitnl();
}

// FOR v := s TO e DO b. The test before the first pass and the one after each pass compare with
// the limit itself, so that no step ever goes past it, even at MAXINT.
void genfor(binnode* node) {
  binnode* assignment = binleft(node);
  binnode* direction = binright(node);
  const bool upward = binkind(direction) != Sym::Downto;
  markline(node);
  emit("if ((");
  genexpr(assignment);
  emit(upward ? ") <= " : ") >= ");
  genexpr(binleft(direction), 10);
  emit(") {");
  emitindent();
  emitnl();
  const DescriptorCopies copies(binright(direction));
  const std::vector<std::string> range_test = unchecked_range_test(node);
  if (range_test.empty()) {
    genfor_passes(node);
  } else {
    // The same passes twice: without index checks when the test shows that none could fail,
    // else with them. Both start from the same line state.
    const int last_line = gen.last_line;
    emit("if (");
    for (size_t i = 0; i < range_test.size(); ++i) emit((i > 0 ? " && " : "") + range_test[i]);
    emit(") {");
    emitindent();
    emitnl();
    gen.unchecked_accesses = true;
    genfor_passes(node);
    gen.unchecked_accesses = false;
    gen.last_line = last_line;
    emitundent();
    emit("} else {");
    emitindent();
    emitnl();
    genfor_passes(node);
    emitundent();
    emit("}");
    emitnl();
  }
  emitundent();
  emit("}");
  emitnl();
}

void genwhile(binnode* node) {
  binnode* test = binleft(node);
  const bool pending = binkind(test) == Sym::Semicolon;
  markline(node);
  emit("while (");
  if (pending) {
    emit("1");
  } else {
    genexpr(test);
  }
  emit(") {");
  emitindent();
  emitnl();
  const int stores_before = gen.line_stores;
  if (pending) {
    genstm(binleft(test));
    emit("if (!(");
    genexpr(binright(test));
    emit(")) break;");
    emitnl();
  }
  genstm(binright(node));
  genline_again(node, stores_before);
  emitundent();
  emit("}");
  emitnl();
}

void genrepeat(binnode* node) {
  emit("do {");
  markline(node);
  emitindent();
  emitnl();
  genstm(binleft(node));
  emitundent();
  emit("} while (!(");
  genexpr(binright(node));
  emit("));");
  emitnl();
}

// Whether the node designates a variable, so that its address can be taken.
bool is_designator(const binnode* node) {
  switch (binkind(node)) {
    case Sym::Dot:
    case Sym::Index:
    case Sym::Caret:
    case Sym::cCsymbol: return true;
    default: return binholds(node, Slot::Entry) && binkind(node) != Sym::cRout;
  }
}

// target := source for a value with managed parts. The target first gives up what it holds, then
// takes the value, then copies of its managed parts. A target that is the source itself is left
// as it is: releasing it first would free what is then to be copied.
void genwhole_assignment(binnode* node) {
  binnode* copy = binleft(node);
  binnode* type = binleft(copy);
  binnode* source = binright(node);
  const std::string target = expr_text(binright(copy), 15);
  const std::string value = expr_text(source, 2);
  const Sym kind = typekind(type);
  const bool guarded = is_designator(source);
  if (guarded) {
    emit("if ((a_VOID) &(" + target + ") != (a_VOID) &(" + value + ")) {");
    emitindent();
    emitnl();
  }
  const bool managed_parts = kind == Sym::Record || kind == Sym::Array || kind == Sym::Dynamic;
  if (managed_parts) genvarop(target, type, Mode::ReleaseComponents, nullptr, nullptr);
  if (kind == Sym::Array) {
    emit("memcpy(" + target + ", " + value + ", sizeof(" + abstype_text(type) + "));");
  } else if (kind == Sym::Dynamic) {
    emit("y_asgn(&(" + target + "), &(" + value + "));");
  } else {
    emit(target + " = " + value + ";");
  }
  emitnl();
  if (managed_parts) genvarop(target, type, Mode::CopyComponents, nullptr, nullptr);
  if (guarded) {
    emitundent();
    emit("}");
    emitnl();
  }
}

void genassignment(binnode* node) {
  binnode* target = binleft(node);
  if (binkind(target) == Sym::Type) return genwhole_assignment(node);
  // An auxiliary variable that keeps what it is given lets its last value go first, so that a
  // statement that runs again and again keeps no more than one.
  if (binkind(target) == Sym::cCsymbol)
    if (binnode* type = keeping_auxiliary(binsym(target)))
      genvarop(nametext(binsym(target)), type, Mode::Release, nullptr, nullptr);
  genexpr(target, 15);
  emit(" = ");
  genexpr(binright(node), 2);
  emit(";");
  emitnl();
}

// The object that a pointer of the type points to.
binnode* pointed_type(binnode* pointer_type) { return binright(bintype(pointer_type)); }

// NEW(p): zeroed storage from the run time, which traps when there is none; then the set-up of
// its managed parts.
void gennew(binnode* node) {
  binnode* type = pointed_type(binleft(node));
  const std::string pointer = expr_text(binright(node), 15);
  markline(node);
  emit(pointer + " = a_new_(sizeof(" + abstype_text(type) + "));");
  emitnl();
  genvarop("*" + pointer, type, Mode::InitialiseComponents, nullptr, nullptr);
}

void gendispose(binnode* node) {
  binnode* type = pointed_type(binleft(node));
  const std::string pointer = expr_text(binright(node), 15);
  markline(node);
  genvarop("*" + pointer, type, Mode::ReleaseForDispose, nullptr, nullptr);
  emit("free(" + pointer + ");");
  emitnl();
}

void gentempvar(binnode* node) {
  const std::string name = nametext(binsym(node));
  genvarop(name, binright(node), Mode::Release, nullptr, nullptr);
}

}  // namespace

void genline(const binnode* node, bool statement, bool forced) {
  if (!option.line_numbers.on || !node) return;
  if (!forced && node->line == gen.last_line) return;
  if (node->line <= 0) return;
  gen.last_line = node->line;
  ++gen.line_stores;
  // One piece, made without a string: most statements have one.
  emitjoined({"e_line = ", Decimal(node->line).text()});
  if (statement) {
    emit(";");
    emitnl();
  } else {
    emit(", ");
  }
}

void genstm(binnode* node) {
  check_stack();
  if (!node) {
    emit(";");
    emitnl();
    return;
  }
  const Sym kind = binkind(node);
  if (kind == Sym::Semicolon) {
    binvisit(Sym::Semicolon, node, [](binnode* statement) {
      markline(statement);
      genstm(statement);
    });
    return;
  }
  if (kind == Sym::Unknown) return;
  markline(node);
  genline(node, true, false);
  switch (kind) {
    case Sym::If: genif(node); return;
    case Sym::Case: gencase(node); return;
    case Sym::For: genfor(node); return;
    case Sym::While: genwhile(node); return;
    case Sym::Repeat: genrepeat(node); return;
    case Sym::Goto:
      emit("goto ");
      markline(node);
      emit(nametext(binsym(binright(node))));
      emit(";");
      emitnl();
      return;
    case Sym::Colon:
      emit(nametext(binsym(binleft(node))));
      markline(node);
      emit(": ");
      emitnl();
      genstm(binright(node));
      return;
    case Sym::Assign: genassignment(node); return;
    case Sym::NewObject: gennew(node); return;
    case Sym::DisposeObject: gendispose(node); return;
    case Sym::cUntemp:
      genvarop(nametext(binsym(binright(node))), binleft(node), Mode::RemoveMark, nullptr, nullptr);
      return;
    case Sym::cTempvar: gentempvar(node); return;
    case Sym::cCall:
    case Sym::cRout:
      genexpr(node);
      emit(";");
      emitnl();
      return;
    default:
      if (binholds(node, Slot::Entry)) {
        genexpr(node);
        emit(";");
        emitnl();
        return;
      }
      emit("/* genstm default : ");
      emit(symname(kind));
      emit(" */");
      emitnl();
      return;
  }
}

}  // namespace korc
