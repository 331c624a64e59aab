// How the dot-expression compiler reports: numbered errors in the source, critical errors that
// abandon a #-expression, checks of itself, and the description of a work node that follows them.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "compiler/dotexpr/work_tree.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/dump.h"
#include "compiler/frontend/tree/entries.h"

namespace korc::dot {
namespace {

// The position of a text is its error number, so texts may be added only at the end. Entry 0
// serves numbers outside the table.
constexpr std::array<std::string_view, 27> error_texts = {
    "UNKNOWN ERROR NUMBER !",
    "Invalid type of variable.",
    "Dotexpressions may not be nested.",
    "Illegal symbol in dotexpression.",
    "Invalid type of named constant.",
    "Too many function arguments.",
    "Invalid type of function argument.",
    "Argument must be of type matrix.",
    "Argument must be of type vector.",
    "Arguments may not differ in structure.",
    "Loop variable within nested 'SUM' loops used twice.",
    "Invalid basetype of dotexpression result.",
    "Invalid structure of dotexpression result.",
    "Operands may not differ in structure.",
    "Multiplication of dotprecision variables not allowed.",
    "Structures of factors in a multiplication do not match.",
    "Integer assignment expected.",
    "Left and right side of ':=' may not differ in type.",
    "Variable expected.",
    "Invalid operand.",
    "Function or variable argument expected.",
    "Invalid basetype of variable.",
    "Invalid structure of variable.",
    "'TO' or 'DOWNTO' expected.",
    "Argument(s) missing in function.",
    "Bad Syntax in Dot-Expression.",
    "Integer Expression expected.",
};

// The tables from here to code_words are indexed by the numeric value of the enumerator, so their
// order must follow the enumerations.
constexpr std::array<std::string_view, 11> base_words = {"NOBASE", "int",    "real",     "r_dot",
                                                         "compl",  "c_dot",  "inter",    "i_dot",
                                                         "cinter", "ci_dot", "any arith"};
constexpr std::array<std::string_view, 4> structure_words = {"NOSTRUC", "scalar", "vector",
                                                             "matrix"};
constexpr std::array<std::string_view, 6> kind_words = {"NOKIND", "const", "var",
                                                        "func",   "op",    "expr"};
// The word of each name code; rvector has none.
constexpr std::array<std::string_view, 34> code_words = {
    "NONAME",   "intval", "inf", "sup",     "re",      "im",       "conj",    "compl",   "transp",
    "id",       "herm",   "",    "ivector", "cvector", "civector", "rmatrix", "imatrix", "cmatrix",
    "cimatrix", "#",      "#*",  "#>",      "#<",      "##",       "+",       "-",       "*",
    "+(m)",     "-(m)",   "sum", ":=",      "to",      "downto",   ","};

// A negative enumerator value cast to size_t becomes very large and fails the range test, so a
// damaged node still prints the unknown word instead of reading outside the table.
template <size_t n>
std::string_view word(const std::array<std::string_view, n>& words, size_t index,
                      std::string_view unknown) {
  return index < n && !words[index].empty() ? words[index] : unknown;
}

// True if the flags ask for silence about a node whose structure or base type is None. A null node
// silences nothing, so an operator with one son is judged by that son alone.
bool silenced(unsigned flags, const worknode* tested) {
  if (!tested) return false;
  return ((flags & flag::no_structure) && tested->structure == Structure::None) ||
         ((flags & flag::no_base) && tested->basetype == Base::None);
}

// Goes down from an access to the variable it starts from and prints that name. A Dot above an
// Index above the variable a prints "a | ". A null node, or one of another kind on the way, ends
// in the message for no access.
void varpath(const binnode* node) {
  while (node) {
    if (binisvar(node) && binholds(node, Slot::Entry)) {
      outstr(nametext(idname(binid(node))));
      outstr(" | ");
      return;
    }
    const Sym kind = binkind(node);
    if (kind == Sym::cArry || kind == Sym::Comma || kind == Sym::Index || kind == Sym::Dot) {
      node = binleft(node);
    } else if (kind == Sym::cCall) {
      node = binright(node);
    } else {
      break;
    }
  }
  outstr("no access on name | ");
}

// The namekind says which field of the node holds its name. The line is ended here on every path,
// so callers must not end it again.
void nodename(const worknode* node) {
  switch (node->namekind) {
    case NameKind::None: outstr("NO NAMEKIND"); break;
    case NameKind::Value: outlong(node->value); break;
    case NameKind::Parse:
      // Other kinds with a Parse name print nothing but the end of the line.
      if (node->kind == Kind::Var) varpath(node->parse);
      if (node->kind == Kind::Expr) outstr("nameless");
      break;
    case NameKind::Text: outstr(node->text); break;
    case NameKind::Code:
      outstr(word(code_words, static_cast<size_t>(node->code), "UNKNOWN NAME"));
      break;
    case NameKind::Info: varpath(node->info.variable); break;
  }
  outline();
}

// Types are recognised by identity with the standard entries, not by name. The words end in a
// blank because the shape follows on the same line, as in "real vector type".
std::string_view element_word(const idrec* type) {
  constexpr std::array<std::pair<Sym, std::string_view>, 5> words = {
      {{Sym::Integer, "integer "},
       {Sym::Real, "real "},
       {Sym::Interval, "interval "},
       {Sym::Complex, "complex "},
       {Sym::Cinterval, "cinterval "}}};
  for (const auto& [code, text] : words)
    if (type && type == stdentry(code)) return text;
  return "UNKNOWN ";
}

// The prefix completes the labels: "col" gives "colptr exists !", "collb:" and "colub:". The
// pointer is only tested for presence, while both bounds are dumped in full.
void dump_bounds(std::string_view which, const binnode* pointer, const binnode* lower,
                 const binnode* upper) {
  outstr(std::string("\t") + std::string(which) + (pointer ? "ptr exists !" : "ptr is missing !"));
  outline();
  outstr(std::string("\tDump of ") + std::string(which) + "lb:");
  outline();
  bindump(lower);
  outline();
  outstr(std::string("\tDump of ") + std::string(which) + "ub:");
  outline();
  bindump(upper);
  outline();
}

void dumpvarinfo(const VarInfo& info) {
  outstr("VarInfo-Dump:");
  outline();
  outstr(info.original ? "\toriginal " : "\tnon original ");
  outstr(element_word(info.basetype));
  constexpr std::array<std::string_view, 3> shapes = {"scalar type", "vector type", "matrix type"};
  // The range is tested before numdim is used as an index. An illegal value is reported in the
  // text, and the bounds are then left out.
  outstr(info.numdim >= 0 && info.numdim <= 2 ? shapes[static_cast<size_t>(info.numdim)]
                                              : "(ILLEGAL NUMDIM)");
  outline();
  if (info.numdim == 2) dump_bounds("col", info.colptr, info.collb, info.colub);
  if (info.numdim == 1 || info.numdim == 2) dump_bounds("row", info.rowptr, info.rowlb, info.rowub);
  outstr("\tDump of Variable:");
  outline();
  if (info.variable) {
    bindump(info.variable);
  } else {
    outstr("\tElement is missing");
  }
  outline();
}

}  // namespace

// Accepts null, since errors can be reported without a node. The details of a variable come before
// the summary, and only the name of the father is printed, so the dump does not climb the tree.
void d_dumpnode(const worknode* node) {
  if (!node) {
    outstr("No work node defined !");
    outline();
    outline();
    return;
  }
  if (node->namekind == NameKind::Info) dumpvarinfo(node->info);
  outstr("     name of node        = ");
  nodename(node);
  char position[80];
  std::snprintf(position, sizeof position, "     position            = line %4d, col %2d",
                node->line, node->column);
  outstr(position);
  outline();
  outstr("     basetype            = ");
  outstr(word(base_words, static_cast<size_t>(node->basetype), "UNKNOWN ARITH"));
  outline();
  outstr("     structure           = ");
  outstr(word(structure_words, static_cast<size_t>(node->structure), "UNKNOWN STRUC"));
  outline();
  outstr("     kind                = ");
  outstr(word(kind_words, static_cast<size_t>(node->kind), "UNKNOWN KIND"));
  outline();
  outstr("     name of father node = ");
  if (node->father) {
    nodename(node->father);
  } else {
    outstr("no father");
    outline();
  }
}

// With the_node set, the node itself decides whether the error is silenced; otherwise either of
// its sons can silence it. This happens before report, so a silenced error leaves no trace.
// Without a node the error is always reported.
void d_error(unsigned flags, int number, const worknode* node) {
  if (node) {
    if (flags & flag::the_node) {
      if (silenced(flags, node)) return;
    } else if (silenced(flags, node->left) || silenced(flags, node->right)) {
      return;
    }
  }
  // Error 3 is reported as 2003 with the text "Illegal symbol in dotexpression.". A number outside
  // the table, such as 40, keeps its own code, 2040, but gets text 0.
  report(static_cast<Diag>(2000 + number), workpos(node));
  const bool known = number >= 0 && number < static_cast<int>(error_texts.size());
  outstr(error_texts[known ? static_cast<size_t>(number) : 0]);
  outline();
  outline();
  d_dumpnode(node);
  outline();
  outline();
}

// Never returns: it ends by throwing CriticalError, so statements after a call do not run, and
// some caller above must catch it to go on with the compilation.
void d_criterr(std::string_view text, const worknode* node) {
  // It is an error like any other: korc must not go on to write C and report success.
  count_error();
  // Standard output is buffered apart from stderr, so what was printed before is pushed out first
  // to keep the messages in order.
  std::fflush(stdout);
  std::fprintf(stderr, "\n\n\aCritical error occured in dotprecision handling:\n");
  // A string_view need not end in a zero byte, so the length is passed along, as the int that the
  // format expects.
  std::fprintf(stderr, "%.*s\n\n", static_cast<int>(text.size()), text.data());
  outline();
  d_dumpnode(node);
  outline();
  std::fprintf(stderr, "\nFunction 'dotseman()' will be abandoned !\n");
  std::fprintf(stderr, "The dotexpression won't be compiled !\n");
  // Someone at a terminal is asked to acknowledge; a compilation run by a script, or one that reads
  // its source from standard input, goes straight on.
  if (isatty(STDIN_FILENO) && !source_is_stdin()) {
    std::fprintf(stderr, "Type RETURN to go on ! \n");
    std::getchar();
  }
  throw CriticalError{};
}

// Reports a failed check of the compiler itself and, unlike d_criterr, returns. The caller must
// therefore leave in a sensible way, as the walks in checks.cpp do by returning null or empty
// widths.
void d_check(std::string_view text, const worknode* node, std::string_view file, int line) {
  // Counted even without a node, so that a failed check never passes for a clean compilation.
  if (node) {
    // Only a node can supply a source position for the message.
    checkmsg(workpos(node));
  } else {
    count_error();
  }
  outstr("!!!   ");
  outstr(text);
  outstr(" in file ");
  outstr(file);
  outstr("/line ");
  outlong(line);
  outline();
  outline();
}

}  // namespace korc::dot
