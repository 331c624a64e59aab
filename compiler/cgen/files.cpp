// The C file and the module's header: opening them, the prologue, the declarations of a unit, and
// making sure that every byte reached the disk.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compiler/cgen/generate.h"
#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/sema/standard_routines.h"

namespace korc {
namespace {

// The one static-link variable of a program: the program's file defines it, every module's file
// declares it, so that a call through a routine parameter in one unit reaches a routine of another.
constexpr char static_link_name[] = "k_slnk";

void tell(const std::string& text) {
  outstr(text);
  outline();
}

std::FILE* open_output(const std::string& path) {
  if (option.terminal.on) return stdout;
  return create_file(path);
}

void include_line(const std::string& path) {
  emit("#include ");
  emitstring(path);
  emitnl();
}

// The routine that gives RESET and REWRITE the name in a character array, as the front end calls
// it: the blanks that fill the array after the name are none of it.
void genfile_name_routine() {
  const std::string_view lines[] = {
      "(const a_char *chars, a_intg length, char *name) {",
      "  while (length > 0 && chars[length - 1] == ' ') length--;",
      "  memcpy(name, chars, (size_t) length);",
      "  name[length] = 0;",
      "  return name;",
      "}",
  };
  emit("static const char *");
  emit(file_name_routine);
  for (const std::string_view line : lines) {
    emit(line);
    emitnl();
  }
}

// A C file or header that generation did not finish is no translation: when korc ends on the way,
// out of memory, say, it removes them, so that no one takes what is there for one.
void remove_unfinished_output() {
  const auto unfinished = [](std::FILE* stream) { return stream && stream != stdout; };
  if (unfinished(gen.c_stream)) remove_file(gen.c_path);
  if (unfinished(gen.header_stream) && gen.header_stream != gen.c_stream)
    remove_file(gen.header_path);
}

void geninit(binnode* unit) {
  static const bool removed_at_exit = std::atexit(remove_unfinished_output) == 0;
  static_cast<void>(removed_at_exit);
  gen = Generator{};
  gen.is_module = binkind(unit) == Sym::Module;
  gen.static_link = namelookup(static_link_name);
  gen.source_literal = c_string_literal(source_base_name() + file_settings.source);

  gen.c_path = cfname();
  gen.c_stream = open_output(gen.c_path);
  if (!gen.c_stream) {
    tell("not able to open outputfile " + gen.c_path + " for writing.");
    compquit(Exit::NoOutputFile);
  }
  emitto(gen.c_stream);
  if (option.merge.on) {
    std::FILE* source = std::fopen(srcfname().c_str(), "r");
    if (!source) tell("not able to open sourcefile " + srcfname() + " for merging.");
    emitmerge(source);
  }

  include_line(rtsinclude());
  if (!option.include_text.empty()) include_line(option.include_text);
  if (!option.rename_text.empty()) include_line(option.rename_text);
  emitnl();
  gen.level = global_level;
  emit(gen.is_module ? "extern a_VOID " : "a_VOID ");
  emit(static_link_name);
  emit(";");
  emitnl();
  if (calls_file_name_routine()) genfile_name_routine();
}

// Writes out what is left, and ends korc through diskfull if any of it was lost. A file that lost
// bytes is removed, so that no one takes a cut C file for a translation.
void finish_stream(std::FILE* stream, const std::string& path) {
  if (!stream) return;
  if (stream == stdout) {
    if (std::fflush(stream) != 0) diskfull("standard output");
    return;
  }
  const bool lost = std::fflush(stream) != 0 || std::ferror(stream) != 0;
  const bool closed = std::fclose(stream) == 0;
  if (lost || !closed) {
    remove_file(path);
    diskfull(path);
  }
}

void genfinish() {
  emitflush();
  emitto(nullptr);
  std::FILE* header = gen.header_stream == gen.c_stream ? nullptr : gen.header_stream;
  finish_stream(gen.c_stream, gen.c_path);
  finish_stream(header, gen.header_path);
  gen.c_stream = gen.header_stream = nullptr;
}

void open_header() {
  gen.header_path = hfname();
  gen.header_stream = open_output(gen.header_path);
  if (!gen.header_stream) tell("not able to open headerfile " + gen.header_path + " for writing.");
}

bool is_exported(const idrec* entry) { return idflag(entry, IdFlag::Global); }

// Whether a type goes into the header: it is exported, or the interface needs it.
bool header_type(const idrec* entry) {
  return !entry || entry->flags.has(IdFlag::Global) || entry->flags.has(IdFlag::GlobalStructure) ||
         entry->flags.has(IdFlag::Reached);
}

void gentypedecl(binnode* declaration) {
  markline(declaration);
  binnode* name = binleft(declaration);
  const bool in_header = gen.header_stream && header_type(binid(name)) && gen.is_module;
  if (in_header) to_header();
  emit("typedef ");
  gendeclare(name, binright(declaration));
  to_c_file();
}

void genvardecl(binnode* declaration) {
  markline(declaration);
  binnode* names = binleft(declaration);
  const bool in_header = gen.header_stream && gen.is_module && is_exported(binid(names));
  if (in_header) {
    to_header();
    emit("global ");
  } else if (gen.level == global_level) {
    emit("static ");
  }
  gendeclare(names, binright(declaration));
  to_c_file();
}

}  // namespace

void to_header() {
  if (gen.header_stream) emitto(gen.header_stream);
}

void to_c_file() { emitto(gen.c_stream); }

void genconst(binnode* declaration) {
  idrec* entry = binid(binleft(declaration));
  if (!entry) return;
  const bool exported = is_exported(entry) && gen.is_module;
  // A unit's own constant that it always writes as its literal needs no name in C. An exported one
  // keeps it for the units that are compiled with option r off.
  if (!exported && stands_as_literal(entry)) return;
  // Every name a #define takes is its own, since the macro would replace any other use of it.
  if (!exported) entry->csym = unique_name("cn");
  if (exported) to_header();
  markline(declaration);
  emit("#define ");
  emit(nametext(idcname(entry)));
  emit(" ");
  genexpr(binright(declaration), 100);
  emitnl();
  to_c_file();
}

void gendecl(binnode* node) {
  check_stack();
  switch (binkind(node)) {
    case Sym::Unknown: return;
    case Sym::Program:
      markline(node);
      genprogram(node, binright(node));
      return;
    case Sym::Module:
      markline(node);
      open_header();
      genmodule(node, binright(node));
      return;
    case Sym::cBlkptr: gendecl(binright(node)); return;
    case Sym::Semicolon: binvisit(Sym::Semicolon, node, gendecl); return;
    case Sym::Const:
      if (gen.level == global_level) genconst(node);
      return;
    case Sym::Type:
      if (gen.level == global_level) gentypedecl(node);
      return;
    case Sym::Var: genvardecl(node); return;
    case Sym::Procedure:
    case Sym::Function:
    case Sym::Operator:
      if (gen.level == global_level) genroutine(node);
      return;
    default: return;  // labels, USE, GLOBAL and the statement part have no declaration in C
  }
}

void generate(binnode* unit) {
  geninit(unit);
  find_shared(unit);
  gendecl(unit);
  genfinish();
}

}  // namespace korc
