// Set-up, release, value copies and temporary marks of the storage that the run-time library
// manages: files, strings, accumulators and dynamic arrays, alone or as components of arrays and
// records. Arrays and records without such components produce no code at all.
#include <string>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

bool initialises(Mode mode) {
  return mode == Mode::Initialise || mode == Mode::InitialiseComponents;
}

bool releases(Mode mode) {
  return mode == Mode::Release || mode == Mode::ReleaseComponents ||
         mode == Mode::ReleaseForDispose;
}

bool copies(Mode mode) { return mode == Mode::ValueCopy || mode == Mode::CopyComponents; }

}  // namespace

bool needs_varop(binnode* type, Mode mode) {
  check_stack();
  binnode* denoted = bintype(type);
  switch (binkind(denoted)) {
    case Sym::File: return initialises(mode) || releases(mode);
    case Sym::String:
    case Sym::SizedString:
    case Sym::Dotprecision:
    case Sym::Dynamic: return true;
    case Sym::Array: return needs_varop(element_type(denoted), mode);
    case Sym::Record: {
      bool any = false;
      for_each_field(denoted, [&](const Field& field) {
        any = any || (field.path.empty() && needs_varop(field.type, mode));
      });
      return any;
    }
    default: return false;
  }
}

namespace {

void call(std::string_view routine, const std::string& designator, std::string_view more = {}) {
  emit(routine);
  emit("(&(");
  emit(designator);
  emit(")");
  emit(more);
  emit(");");
  emitnl();
}

// The prefix "e_line=N, " of an expression that a declaration on another line evaluates.
void line_prefix(const binnode* declaration) { genline(declaration, false, false); }

void genstring(const std::string& designator, binnode* string, Mode mode,
               const binnode* declaration) {
  switch (mode) {
    case Mode::Initialise:
    case Mode::InitialiseComponents: {
      emit("s_init(&(");
      emit(designator);
      emit("), ");
      if (binnode* length = binright(string)) {
        emit("(");
        line_prefix(declaration);
        genexpr(length, 2);
        emit(")");
      } else {
        emit("0");
      }
      emit(");");
      emitnl();
      return;
    }
    case Mode::MarkTemporary: return call("s_temp", designator);
    case Mode::RemoveMark: return call("s_utmp", designator);
    default:
      if (releases(mode)) return call("s_free", designator);
      if (copies(mode)) return call("s_vlcp", designator);
  }
}

void genaccumulator(const std::string& designator, Mode mode) {
  switch (mode) {
    case Mode::MarkTemporary: return call("d_temp", designator);
    case Mode::RemoveMark: return call("d_utmp", designator);
    default:
      if (initialises(mode)) return call("d_init", designator);
      if (releases(mode)) return call("d_free", designator);
      if (copies(mode)) return call("d_vlcp", designator);
  }
}

// The index ranges of a declared dynamic array: those of t[a..b, …], or those that a DYNAMIC ARRAY
// of the declaration itself gives in place of its stars. Empty when it has none.
std::vector<binnode*> declared_ranges(binnode* type) {
  if (binkind(type) == Sym::cArry) return binelements(Sym::Comma, binright(type));
  std::vector<binnode*> ranges;
  for (binnode* level = type; binkind(level) == Sym::Dynamic; level = binright(level)) {
    if (binkind(binleft(level)) != Sym::Range) return {};
    ranges.push_back(binleft(level));
  }
  return ranges;
}

// A descriptor without elements, of the right rank and element size, for a result, a parameter
// or a component; it takes its bounds from what is assigned to it.
void genempty_descriptor(const std::string& designator, binnode* dynamic) {
  emit("(" + designator + ") = (__typeof__(" + designator + ")) {.dimensions = ");
  emitlong(dimcount(dynamic));
  emit(", .element_size = sizeof(" + abstype_text(element_type(dynamic)) + ")};");
  emitnl();
}

void gendynamic_setup(const std::string& designator, binnode* type, const binnode* declaration) {
  binnode* dynamic = bintype(type);
  const std::vector<binnode*> ranges = declared_ranges(type);
  if (ranges.empty() || static_cast<int>(ranges.size()) != dimcount(dynamic)) {
    genempty_descriptor(designator, dynamic);
    return;
  }
  for (size_t dimension = 0; dimension < ranges.size(); ++dimension) {
    for (const bool upper : {false, true}) {
      emit("(" + designator + ").fd[" + std::to_string(dimension) + "]." +
           (upper ? "ubound" : "lbound") + " = (");
      line_prefix(declaration);
      genexpr(upper ? binright(ranges[dimension]) : binleft(ranges[dimension]), 2);
      emit(");");
      emitnl();
    }
  }
  emit("y_init(&(" + designator + "), ");
  emitlong(dimcount(dynamic));
  emit(", sizeof(" + abstype_text(element_type(dynamic)) + "));");
  emitnl();
}

void genvarop_in(const std::string& designator, binnode* type, Mode mode, const idrec* entry,
                 const binnode* declaration, bool top);

// A loop over the elements, each designated by `element` with the index variable in it.
void genloop(const std::string& count, const std::string& element_of_index, binnode* element,
             Mode mode, const idrec* entry, const binnode* declaration) {
  const std::string index = nametext(unique_name("ix"));
  emit("for (size_t " + index + " = 0; " + index + " < " + count + "; ++" + index + ") {");
  emitindent();
  emitnl();
  genvarop_in(element_of_index + "[" + index + "]", element, mode, entry, declaration, false);
  emitundent();
  emitnl();
  emit("}");
  emitnl();
}

// A dynamic array. At the top, the modes on components leave the descriptor and its elements to
// the statement (y_asgn, NEW, DISPOSE); a dynamic component inside a record or array was copied
// with its record, so there they act on the whole of it.
void gendynamic(const std::string& designator, binnode* type, Mode mode, const idrec* entry,
                const binnode* declaration, bool top) {
  binnode* dynamic = bintype(type);
  binnode* element = element_type(dynamic);
  const auto elements = [&](Mode element_mode) {
    if (needs_varop(element, element_mode))
      genloop("(" + designator + ").count", "(" + designator + ").array", element, element_mode,
              entry, declaration);
  };
  switch (mode) {
    case Mode::Initialise:
      gendynamic_setup(designator, type, declaration);
      elements(Mode::Initialise);
      return;
    case Mode::InitialiseComponents: genempty_descriptor(designator, dynamic); return;
    case Mode::Release:
    case Mode::ReleaseForDispose:
      elements(Mode::Release);
      call("y_free", designator);
      return;
    case Mode::ReleaseComponents:
      elements(Mode::Release);
      if (!top) call("y_free", designator);
      return;
    case Mode::ValueCopy:
      call("y_vlcp", designator);
      elements(Mode::CopyComponents);
      return;
    case Mode::CopyComponents:
      if (!top) call("y_vlcp", designator);
      elements(Mode::CopyComponents);
      return;
    case Mode::MarkTemporary: call("y_temp", designator); return;
    case Mode::RemoveMark: call("y_utmp", designator); return;
  }
}

void genvarop_in(const std::string& designator, binnode* type, Mode mode, const idrec* entry,
                 const binnode* declaration, bool top) {
  check_stack();
  if (!needs_varop(type, mode)) return;
  binnode* denoted = bintype(type);
  switch (binkind(denoted)) {
    case Sym::File:
      if (initialises(mode)) return genbinding(designator, entry, type);
      return genfile_release(designator, entry);
    case Sym::String:
    case Sym::SizedString: return genstring(designator, denoted, mode, declaration);
    case Sym::Dotprecision: return genaccumulator(designator, mode);
    case Sym::Dynamic: return gendynamic(designator, type, mode, entry, declaration, top);
    case Sym::Array: {
      binnode* element = element_type(denoted);
      const std::string elements = "((" + abstype_text(element) + " *) (" + designator + "))";
      genloop(std::to_string(array_elements(denoted)), elements, element, mode, entry, declaration);
      return;
    }
    case Sym::Record:
      // Fields of variants share their storage, and are left alone.
      for_each_field(denoted, [&](const Field& field) {
        if (!field.path.empty()) return;
        genvarop_in("(" + designator + ")." + nametext(field_csym(field.name)), field.type, mode,
                    entry, declaration, false);
      });
      return;
    default: return;
  }
}

// The type that an auxiliary variable was taken for, by its name.
binnode* auxiliary_type(const blkrec* block, Name name) {
  for (const Auxiliary& auxiliary : block->auxiliaries)
    if (auxiliary.name == name) return auxiliary.type;
  return nullptr;
}

const blkrec* current_routine_block();

}  // namespace

void genvarop(const std::string& designator, binnode* type, Mode mode, const idrec* entry,
              const binnode* declaration) {
  genvarop_in(designator, type, mode, entry, declaration, true);
}

void genbinding(const std::string& designator, const idrec* entry, binnode* type) {
  if (entry && gen.bound_files.contains(entry)) return;
  emit("f_assg((f_text *) &(" + designator + "), ");
  emitstring(dialect_name(entry));
  emit(", ");
  binnode* component = binright(bintype(type));
  if (is_standard(bintype(type), Sym::Text) || !component) {
    emit("0");
  } else {
    emit("sizeof(" + abstype_text(component) + ")");
  }
  emit(");");
  emitnl();
  if (entry) gen.bound_files.insert(entry);
}

void genfile_release(const std::string& designator, const idrec* entry) {
  emit("f_free((f_text *) &(" + designator + "));");
  emitnl();
  gen.bound_files.erase(entry);
}

void genblockvars(binnode* declarations, Mode mode) {
  binvisit(Sym::Semicolon, declarations, [mode](binnode* declaration) {
    if (binkind(declaration) != Sym::Var) return;
    binnode* type = binright(declaration);
    const bool needs_code = needs_varop(type, mode);  // the same for every name of the declaration
    for (binnode* name = binleft(declaration); name && name != type; name = binright(name)) {
      const idrec* entry = binid(name);
      if (!entry) continue;
      markline(name);
      if (needs_code) genvarop(entry_designator(entry), type, mode, entry, declaration);
    }
  });
}

void declare_auxiliaries(const blkrec* block) {
  if (!block) return;
  for (const Auxiliary& auxiliary : block->auxiliaries) {
    gentype(auxiliary.type);
    gendeclarator(nametext(auxiliary.name), auxiliary.type, false);
    emit(";");
    emitnl();
  }
}

// Auxiliary variables start empty: the routines that fill them allocate what they need. A dynamic
// one is a descriptor without elements until a result is assigned to it.
void genauxiliaries(const blkrec* block, Mode mode) {
  if (!block) return;
  for (const Auxiliary& auxiliary : block->auxiliaries) {
    const std::string name = nametext(auxiliary.name);
    binnode* type = bintype(auxiliary.type);
    if (binkind(type) == Sym::Caret && mode == Mode::Initialise) {
      emit(name + " = 0;");  // a WITH pointer, or any pointer: never read before it is set
      emitnl();
      continue;
    }
    switch (binkind(type)) {
      case Sym::Dynamic:
        if (mode == Mode::Initialise) {
          genempty_descriptor(name, type);
        } else {
          call("y_free", name);
        }
        break;
      case Sym::Dotprecision:
        if (mode == Mode::Initialise) {
          emit(name + " = 0;");
          emitnl();
        } else {
          call("d_free", name);
        }
        break;
      case Sym::String:
      case Sym::SizedString:
        if (mode == Mode::Initialise) {
          call("s_init", name, ", 0");
        } else {
          call("s_free", name);
        }
        break;
      default: genvarop(name, type, mode, nullptr, nullptr); break;
    }
  }
}

binnode* keeping_auxiliary(Name name) {
  if (!nametext(name).starts_with("ve")) return nullptr;
  const blkrec* block = current_routine_block();
  binnode* type = block ? auxiliary_type(block, name) : nullptr;
  return type && needs_varop(type, Mode::Release) ? type : nullptr;
}

namespace {
const blkrec* current_routine_block() {
  if (gen.routine) return gen.routine->block;
  return gen.unit_block;
}
}  // namespace

}  // namespace korc
