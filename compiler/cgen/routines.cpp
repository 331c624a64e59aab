// The executable frame of a unit: main with the binding of the program's files, the module's
// initialisation routine, and the heading and body of every routine.
//
// C has no nested functions. A routine whose locals inner routines reach keeps them in a frame
// struct, and a static pointer to the frame of its running activation (its display entry); each
// frame also points to that of the nearest enclosing routine with one. A routine passed as an
// argument travels with its static link, the frame of that enclosing routine when it was passed;
// a call through the routine parameter hands it over in one global variable, and the routine
// puts the display in order from it on entry and back on exit.
#include <string>
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/interface/modules.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"

namespace korc {
namespace {

bool is_routine_group(const binnode* group) {
  return binkind(group) == Sym::Procedure || binkind(group) == Sym::Function;
}

// The entry of a routine parameter's heading.
idrec* group_routine(const binnode* group) {
  const binnode* heading = binleft(group);
  if (binkind(group) == Sym::Function) heading = binleft(heading);
  return binid(heading);
}

// One formal parameter: a name of a group, or a routine parameter.
struct Formal {
  idrec* entry;
  binnode* type;  // the group's type, or for a routine parameter its PROCEDURE or FUNCTION node
  bool routine;
};

std::vector<Formal> formals_of(binnode* groups) {
  std::vector<Formal> formals;
  binvisit(Sym::Semicolon, groups, [&formals](binnode* group) {
    if (is_routine_group(group)) {
      formals.push_back({group_routine(group), group, true});
      return;
    }
    binnode* type = type_after_names(group);
    for (binnode* name = group; name && name != type; name = binright(name))
      if (binid(name)) formals.push_back({binid(name), type, false});
  });
  return formals;
}

// A routine node taken apart.
struct Routine {
  binnode* node = nullptr;
  Sym kind = Sym::Unknown;
  binnode* name = nullptr;  // the node that carries the entry or the operator
  idrec* entry = nullptr;
  oprec* op = nullptr;
  binnode* groups = nullptr;    // the formal parameters: a ';' list of groups
  std::vector<Formal> formals;  // those of the groups, in order
  binnode* body = nullptr;      // BEGIN, FORWARD or EXTERNAL
  blkrec* block = nullptr;
  binnode* result_type = nullptr;
  idrec* result = nullptr;     // the result variable of a function or operator
  bool hidden_result = false;  // an array or set result, filled through a last parameter
  std::string c_name;
  bool exported = false;
};

Routine describe(binnode* node) {
  Routine routine;
  routine.node = node;
  routine.kind = binkind(node);
  routine.body = binright(node);
  binnode* heading = binleft(node);
  routine.name = routine.kind == Sym::Procedure ? heading : binleft(heading);
  routine.entry = binid(routine.name);
  routine.op = binop(routine.name);
  routine.block = routine_block(node);
  // After FORWARD the heading of the body may leave its parameters out; the entry's has them.
  routine.groups = binright(routine.entry ? idbin(routine.entry) : routine.name);
  if (!routine.groups) routine.groups = binright(routine.name);
  routine.formals = formals_of(routine.groups);
  if (routine.kind == Sym::Function) {
    routine.result_type = routine.entry ? routine.entry->type : binright(heading);
    if (routine.block) routine.result = routine.block->result;
  } else if (routine.kind == Sym::Operator) {
    binnode* result_name = binright(heading);
    routine.result = binid(result_name);
    routine.result_type =
        routine.result && routine.result->type ? routine.result->type : binright(result_name);
  }
  routine.hidden_result = routine.result_type && c_array(routine.result_type);
  routine.c_name = nametext(routine.op ? opcname(routine.op) : idcname(routine.entry));
  routine.exported =
      routine.op ? routine.op->flags.has(IdFlag::Global) : idflag(routine.entry, IdFlag::Global);
  return routine;
}

// The names under which C receives value parameters that are arrays, which the body copies into
// its own array of the parameter's name.
std::unordered_map<const idrec*, Name> array_aliases;

bool by_address(const Formal& formal) {
  return !formal.routine && idkind(formal.entry) == IdKind::VarParam && !c_array(formal.type);
}

std::string parameter_name(const Formal& formal) {
  const auto alias = array_aliases.find(formal.entry);
  return alias != array_aliases.end() ? nametext(alias->second) : cname(formal.entry);
}

Name companion(const idrec* routine) {
  const auto found = gen.companions.find(routine);
  return found != gen.companions.end() ? found->second : Name::None;
}

std::string result_name(const Routine& routine) {
  return routine.result ? cname(routine.result) : "re";
}

void genformal(const Formal& formal, bool named) {
  if (formal.routine) {
    gentype(formal.type);
    gendeclarator(named ? cname(formal.entry) : "", formal.type, false);
    emit(", a_VOID");
    if (named) emit(" " + nametext(companion(formal.entry)));
    return;
  }
  gentype(formal.type);
  gendeclarator(named ? parameter_name(formal) : "", formal.type, by_address(formal));
}

// " (" parameters ")", as a prototype (without names) or a definition. The array or set result
// comes last, where the calls put it.
void genparamlist(const Routine& routine, bool definition) {
  const std::vector<Formal>& formals = routine.formals;
  emit(" (");
  if (!option.ansi_prototypes) {
    if (definition) {
      bool first = true;
      for (const Formal& formal : formals) {
        if (!first) emit(", ");
        first = false;
        emit(formal.routine ? cname(formal.entry) + ", " + nametext(companion(formal.entry))
                            : parameter_name(formal));
      }
      if (routine.hidden_result) emit(std::string(first ? "" : ", ") + result_name(routine));
    }
    emit(")");
    if (!definition) return;
    for (const Formal& formal : formals) {
      emitnl();
      if (formal.routine) {
        gentype(formal.type);
        gendeclarator(cname(formal.entry), formal.type, false);
        emit("; a_VOID " + nametext(companion(formal.entry)));
      } else {
        genformal(formal, true);
      }
      emit(";");
    }
    if (routine.hidden_result) {
      emitnl();
      gentype(routine.result_type);
      gendeclarator(result_name(routine), routine.result_type, false);
      emit(";");
    }
    return;
  }
  bool first = true;
  for (const Formal& formal : formals) {
    if (!first) emit(", ");
    first = false;
    genformal(formal, definition);
  }
  if (routine.hidden_result) {
    if (!first) emit(", ");
    first = false;
    gentype(routine.result_type);
    gendeclarator(definition ? result_name(routine) : "", routine.result_type, false);
  }
  if (first) emit("void");
  emit(")");
}

void genheading(const Routine& routine, bool definition) {
  genresulttype(routine.kind == Sym::Procedure ? nullptr : routine.result_type);
  emit(routine.c_name);
  genparamlist(routine, definition);
}

// The run time's own routines are declared by its header, which generated C includes: a
// declaration here could only disagree with it. Their names are a family letter and "_".
bool is_runtime_name(std::string_view name) {
  constexpr std::string_view families = "adefrcizsyx";
  return name.size() > 2 && name[1] == '_' && families.find(name[0]) != std::string_view::npos;
}

void genprototype(const Routine& routine, std::string_view storage) {
  emit(storage);
  genheading(routine, false);
  emit(";");
  emitnl();
}

std::string storage_class(const Routine& routine) {
  return routine.exported && gen.is_module ? "extern " : "static ";
}

// The routines whose frames enclose the block, nearest first.
std::vector<const Frame*> enclosing_frames(const blkrec* block) {
  std::vector<const Frame*> frames;
  for (const blkrec* outer = block ? block->outer : nullptr; outer; outer = outer->outer) {
    if (outer->is_with_scope) continue;
    if (outer->level <= unit_level) break;
    const auto found = gen.frames.find(outer);
    if (found != gen.frames.end()) frames.push_back(&found->second);
  }
  return frames;
}

// The PROCEDURE or FUNCTION node of a routine parameter's heading, which is its type.
binnode* routine_parameter_type(const idrec* entry) {
  binnode* node = idbin(entry);
  while (node && binkind(node) != Sym::Procedure && binkind(node) != Sym::Function)
    node = binfather(node);
  return node;
}

// The frame's members: the entries of the block that inner routines reach.
std::vector<const idrec*> frame_members(const Routine& routine) {
  std::vector<const idrec*> members;
  for (const idrec* entry : routine.block->entries)
    if (is_shared(entry)) members.push_back(entry);
  if (routine.result && is_shared(routine.result)) members.push_back(routine.result);
  return members;
}

void genmember(const idrec* entry) {
  if (is_routine_parameter(entry)) {
    binnode* type = routine_parameter_type(entry);
    gentype(type);
    gendeclarator(cname(entry), type, false);
    emit("; a_VOID " + nametext(companion(entry)) + ";");
  } else if (idkind(entry) == IdKind::VarParam) {
    gentype(entry->type);
    if (c_array(entry->type)) {
      gendeclarator("(*" + cname(entry) + ")", entry->type, false);
    } else {
      gendeclarator(cname(entry), entry->type, true);
    }
    emit(";");
  } else {
    gentype(entry->type);
    gendeclarator(cname(entry), entry->type, false);
    emit(";");
  }
  emitnl();
  gen.declared.insert(entry);
}

void genframe_type(const Routine& routine) {
  Frame frame{unique_name("dn"), unique_name("dn")};
  emit("typedef struct {");
  emitindent();
  emitnl();
  const std::vector<const Frame*> outer = enclosing_frames(routine.block);
  if (!outer.empty()) {
    emit(nametext(outer.front()->type) + " *pred;");
    emitnl();
  }
  for (const idrec* entry : frame_members(routine)) genmember(entry);
  emitundent();
  emit("} " + nametext(frame.type) + ";");
  emitnl();
  emit("static " + nametext(frame.type) + " *" + nametext(frame.pointer) + ";");
  emitnl();
  gen.frames[routine.block] = frame;
}

bool declares_routines(binnode* declarations) {
  bool any = false;
  binvisit(Sym::Semicolon, declarations, [&any](binnode* declaration) {
    const Sym kind = binkind(declaration);
    any = any || kind == Sym::Procedure || kind == Sym::Function || kind == Sym::Operator;
  });
  return any;
}

binnode* declarations_of(const Routine& routine) {
  return binright(binleft(routine.body));  // BEGIN(cBlkptr(declarations), statements)
}

// The name that the trace-back shows.
std::string trace_name(const Routine& routine) {
  if (routine.op) {
    if (routine.op->name != Name::None) return nametext(routine.op->name);
    if (routine.op->code == Sym::Assign) return "";
    return routine.result ? dialect_name(routine.result) : std::string(optext(routine.op));
  }
  return dialect_name(routine.entry);
}

void gentrace_push(const std::string& name) {
  if (!option.line_numbers.on) return;
  emit("e_push(");
  emitstring(name);
  emit(", ");
  emit(gen.source_literal);
  emit(");");
  emitnl();
}

// A zero that initialises a variable of any type.
std::string zero_of(binnode* type) {
  switch (typekind(type)) {
    case Sym::Record:
    case Sym::String:
    case Sym::SizedString:
    case Sym::Dynamic:
    case Sym::File: return "{0}";
    default: return "0";
  }
}

struct Display {
  std::vector<const Frame*> frames;
  std::vector<Name> saved;
};

// On entry through a routine parameter the static link gives the frame of the nearest enclosing
// routine with one, and through the frames' links those further out; on every entry the link is
// used up, so that a later direct call cannot take it for its own.
Display genrepair_on_entry(const Routine& routine) {
  Display display{enclosing_frames(routine.block), {}};
  const std::string link = nametext(gen.static_link);
  for (const Frame* frame : display.frames) {
    display.saved.push_back(unique_name("sv"));
    emit(nametext(frame->type) + " *" + nametext(display.saved.back()) + " = " +
         nametext(frame->pointer) + ";");
    emitnl();
  }
  if (!display.frames.empty()) {
    emit("if (" + link + " != NULL) {");
    emitindent();
    emitnl();
    for (size_t i = 0; i < display.frames.size(); ++i) {
      const Frame* frame = display.frames[i];
      emit(nametext(frame->pointer) + " = ");
      if (i == 0) {
        emit("(" + nametext(frame->type) + " *) " + link + ";");
      } else {
        emit(nametext(display.frames[i - 1]->pointer) + "->pred;");
      }
      emitnl();
    }
    emitundent();
    emit("}");
    emitnl();
  }
  emit(link + " = NULL;");
  emitnl();
  return display;
}

void genrepair_on_exit(const Display& display) {
  for (size_t i = 0; i < display.frames.size(); ++i) {
    emit(nametext(display.frames[i]->pointer) + " = " + nametext(display.saved[i]) + ";");
    emitnl();
  }
}

// The parameters' entries into the frame and the body's own copies.
void genparameter_copies(const Routine& routine, const Frame* frame, Name local) {
  for (const Formal& formal : routine.formals) {
    const std::string name = cname(formal.entry);
    const bool in_frame = frame && is_shared(formal.entry);
    const std::string member = nametext(local) + "." + name;
    if (formal.routine) {
      if (!in_frame) continue;
      emit(member + " = " + name + "; " + nametext(local) + "." +
           nametext(companion(formal.entry)) + " = " + nametext(companion(formal.entry)) + ";");
      emitnl();
      continue;
    }
    const bool is_var = idkind(formal.entry) == IdKind::VarParam;
    if (is_var) {
      if (!in_frame) continue;
      emit(member + " = " + std::string(c_array(formal.type) ? "(a_VOID) " : "") + name + ";");
      emitnl();
      continue;
    }
    if (c_array(formal.type)) {
      const std::string target = in_frame ? member : name;
      emit("memcpy(" + target + ", " + parameter_name(formal) + ", sizeof(" + target + "));");
      emitnl();
    } else if (in_frame) {
      emit(member + " = " + name + ";");
      emitnl();
    }
  }
  // A value parameter owns its managed parts from here on.
  for (const Formal& formal : routine.formals)
    if (!formal.routine && idkind(formal.entry) == IdKind::Param &&
        needs_varop(formal.type, Mode::ValueCopy))
      genvarop(entry_designator(formal.entry), formal.type, Mode::ValueCopy, formal.entry, nullptr);
}

void genvalue_parameter_release(const Routine& routine) {
  for (const Formal& formal : routine.formals)
    if (!formal.routine && idkind(formal.entry) == IdKind::Param &&
        needs_varop(formal.type, Mode::Release))
      genvarop(entry_designator(formal.entry), formal.type, Mode::Release, formal.entry, nullptr);
}

// Whether the routine keeps its result in a variable of its own, and whether that lives in its
// frame.
struct ResultPlace {
  bool variable = false;
  bool in_frame = false;
};

ResultPlace result_place(const Routine& routine) {
  return {.variable = routine.kind != Sym::Procedure && !routine.hidden_result,
          .in_frame = routine.result && is_shared(routine.result)};
}

// The locals of the body: the result, the declarations, the copies of array parameters, the
// auxiliaries and the frame that inner routines reach. Returns the declarations.
binnode* genlocals(const Routine& routine, RoutineContext& context) {
  const ResultPlace place = result_place(routine);
  if (place.variable && !place.in_frame) {
    gentype(routine.result_type);
    gendeclarator(result_name(routine), routine.result_type, false);
    emit(" = " + zero_of(routine.result_type) + ";");
    emitnl();
  }
  binnode* declarations = declarations_of(routine);
  gendecl(declarations);
  for (const Formal& formal : routine.formals) {
    if (!array_aliases.contains(formal.entry)) continue;
    gentype(formal.type);
    gendeclarator(cname(formal.entry), formal.type, false);
    emit(";");
    emitnl();
  }
  declare_auxiliaries(routine.block);
  if (const Frame* frame = context.frame) {
    context.local_frame = unique_name("dn");
    context.saved_frame = unique_name("dn");
    emit(nametext(frame->type) + " " + nametext(context.local_frame) + " = {0}, *" +
         nametext(context.saved_frame) + ";");
    emitnl();
  }
  return declarations;
}

// Puts the routine's frame at the head of the chain that inner routines follow.
void genframe_entry(const Routine& routine, const RoutineContext& context) {
  const Frame* frame = context.frame;
  const std::vector<const Frame*> outer = enclosing_frames(routine.block);
  if (!outer.empty()) {
    emit(nametext(context.local_frame) + ".pred = " + nametext(outer.front()->pointer) + ";");
    emitnl();
  }
  emit(nametext(context.saved_frame) + " = " + nametext(frame->pointer) + "; " +
       nametext(frame->pointer) + " = &" + nametext(context.local_frame) + ";");
  emitnl();
}

void genreturn(const Routine& routine, const RoutineContext& context) {
  const ResultPlace place = result_place(routine);
  if (routine.hidden_result) {
    emit("return " + result_name(routine) + ";");
    emitnl();
  } else if (place.variable) {
    const std::string value = place.in_frame && context.frame
                                  ? nametext(context.local_frame) + "." + result_name(routine)
                                  : result_name(routine);
    emit("return " + value + ";");
    emitnl();
  }
}

void genbody(const Routine& routine, RoutineContext& context) {
  emitnl();
  emit("{");
  emitindent();
  emitnl();
  binnode* declarations = genlocals(routine, context);
  const Frame* frame = context.frame;
  gentrace_push(trace_name(routine));
  genline(routine.body, true, true);
  const bool repairs = !routine.op && idflag(routine.entry, IdFlag::PassedAsArgument);
  Display display;
  if (repairs) display = genrepair_on_entry(routine);
  if (frame) genframe_entry(routine, context);
  genparameter_copies(routine, frame, context.local_frame);
  genblockvars(declarations, Mode::Initialise);
  const bool result_variable = result_place(routine).variable;
  const std::string result =
      routine.result ? entry_designator(routine.result) : result_name(routine);
  if (result_variable)
    genvarop(result, routine.result_type, Mode::Initialise, routine.result, nullptr);
  genauxiliaries(routine.block, Mode::Initialise);

  genstm(binright(routine.body));

  genblockvars(declarations, Mode::Release);
  genvalue_parameter_release(routine);
  genauxiliaries(routine.block, Mode::Release);
  if (result_variable)
    genvarop(result, routine.result_type, Mode::MarkTemporary, routine.result, nullptr);
  if (frame) {
    emit(nametext(frame->pointer) + " = " + nametext(context.saved_frame) + ";");
    emitnl();
  }
  if (repairs) genrepair_on_exit(display);
  if (option.line_numbers.on) {
    emit("e_popp();");
    emitnl();
  }
  genreturn(routine, context);
  markline(routine.body);
  emitundent();
  emit("}");
  emitnl();
}

void prepare_formals(const Routine& routine) {
  for (const Formal& formal : routine.formals) {
    if (formal.routine) {
      if (!gen.companions.contains(formal.entry)) gen.companions[formal.entry] = unique_name("ac");
      continue;
    }
    const bool copied_array =
        idkind(formal.entry) == IdKind::Param && c_array(formal.type) && !is_shared(formal.entry);
    if (copied_array && !array_aliases.contains(formal.entry))
      array_aliases[formal.entry] = unique_name("ar");
  }
}

}  // namespace

void genroutine(binnode* node) {
  check_stack();
  const Routine routine = describe(node);
  if (!routine.entry && !routine.op) return;  // a heading that analysis could not take
  prepare_formals(routine);
  const Sym body_kind = binkind(routine.body);
  const bool declared_by_runtime = body_kind == Sym::External && is_runtime_name(routine.c_name);
  const bool is_forward = body_kind != Sym::Begin && body_kind != Sym::External;
  if (routine.exported && gen.header_stream && gen.is_module && !declared_by_runtime &&
      !is_forward) {
    to_header();
    genprototype(routine, "global ");
    to_c_file();
  }
  markline(node);
  if (body_kind == Sym::External) {
    if (!declared_by_runtime) genprototype(routine, "extern ");
    return;
  }
  if (body_kind != Sym::Begin) {
    genprototype(routine, storage_class(routine));  // FORWARD
    return;
  }
  gentypedefs(declarations_of(routine));

  RoutineContext context;
  context.outer = gen.routine;
  context.block = routine.block;
  ++gen.level;
  gen.routine = &context;
  if (needs_frame(routine.block) || declares_routines(declarations_of(routine))) {
    genprototype(routine, storage_class(routine));
    if (needs_frame(routine.block)) {
      genframe_type(routine);
      context.frame = &gen.frames[routine.block];
    }
    binvisit(Sym::Semicolon, declarations_of(routine), [](binnode* declaration) {
      const Sym kind = binkind(declaration);
      if (kind == Sym::Procedure || kind == Sym::Function || kind == Sym::Operator) {
        genroutine(declaration);
        emitnl();
      }
    });
  }
  emit(storage_class(routine));
  genheading(routine, true);
  genbody(routine, context);
  gen.routine = context.outer;
  --gen.level;
}

const Frame* frame_of(const idrec* entry) {
  if (!is_shared(entry)) return nullptr;
  const auto found = gen.frames.find(home_block(entry));
  return found == gen.frames.end() ? nullptr : &found->second;
}

void genstaticlink(const idrec* routine) {
  if (is_routine_parameter(routine)) {
    const Frame* frame = frame_of(routine);
    const bool own = gen.routine && gen.routine->block == home_block(routine);
    if (frame && !own) emit(nametext(frame->pointer) + "->");
    const Name link = companion(routine);
    emit(link != Name::None ? nametext(link) : "NULL");
    return;
  }
  for (const blkrec* block = routine ? routine->block : nullptr; block; block = block->outer) {
    if (block->is_with_scope) continue;
    if (block->level <= unit_level) break;
    const auto found = gen.frames.find(block);
    if (found != gen.frames.end()) {
      emit(nametext(found->second.pointer));
      return;
    }
  }
  emit("NULL");
}

namespace {

void genimports() {
  const std::vector<ModuleRecord*>& imports = import_queue();
  if (imports.empty()) return;
  if (option.merge.on) {
    emit("/* global declarations of imported modules: */");
    emitnl();
  }
  emit("#define global extern");
  emitnl();
  for (const ModuleRecord* module : imports) {
    emit("#include ");
    emitstring(intfhname(module->path));
    emitnl();
  }
  emit("#undef global");
  emitnl();
  emitnl();
}

// Every module has an initialisation routine, so every used module is initialised, each after
// those that it uses.
void geninitcalls() {
  for (const ModuleRecord* module : import_queue()) {
    emit(initialisation_name(module->name) + "();");
    emitnl();
  }
}

binnode* unit_declarations(binnode* body) { return binright(binleft(body)); }

void genmain_heading() {
  if (option.ansi_prototypes) {
    emit("int main(int argc, char **argv)");
  } else {
    emit("int main(argc, argv)");
    emitnl();
    emit("int argc;");
    emitnl();
    emit("char **argv;");
  }
  emitnl();
  emit("{");
  emitindent();
  emitnl();
}

}  // namespace

void genprogram(binnode* unit, binnode* body) {
  gen.unit_block = binblk(binleft(body));
  genimports();
  gendecl(binleft(body));
  emitnl();
  genmain_heading();
  declare_auxiliaries(gen.unit_block);
  gentrace_push(nametext(binsym(binleft(unit))));
  genline(body, true, true);
  emit("f_init(argc, argv);");
  emitnl();
  for (binnode* parameter = binright(binleft(unit)); parameter; parameter = binright(parameter))
    if (const idrec* file = binid(parameter)) genbinding(entry_designator(file), file, file->type);
  emit("f_eofp();");
  emitnl();
  for (const Sym code : {Sym::Input, Sym::Output}) {
    const idrec* file = stdentry(code);
    genbinding(cname(file), file, file->type);
  }
  geninitcalls();
  binnode* declarations = unit_declarations(body);
  genblockvars(declarations, Mode::Initialise);
  genauxiliaries(gen.unit_block, Mode::Initialise);

  genstm(binright(body));

  // Everything is given back, so that a leak checker sees only what the program lost itself.
  genauxiliaries(gen.unit_block, Mode::Release);
  genblockvars(declarations, Mode::Release);
  for (const Sym code : {Sym::Input, Sym::Output}) {
    const idrec* file = stdentry(code);
    genfile_release(cname(file), file);
  }
  emit("return a_RETC;");
  emitundent();
  emitnl();
  emit("}");
  emitnl();
}

void genmodule(binnode*, binnode* body) {
  gen.unit_block = binblk(binleft(body));
  genimports();
  emit("#define global");
  emitnl();
  if (gen.header_stream) {
    emit("#include ");
    emitstring(source_base_name() + file_settings.header);
    emitnl();
  }
  emit("#undef global");
  emitnl();
  emitnl();
  gendecl(binleft(body));
  emitnl();
  const std::string name = initialisation_name(nametext(own_module()));
  const std::string parameters = option.ansi_prototypes ? "(void)" : "()";
  if (gen.header_stream) {
    to_header();
    emit("global void " + name + parameters + ";");
    emitnl();
    to_c_file();
  }
  emit("void " + name + parameters);
  emitnl();
  emit("{");
  emitindent();
  emitnl();
  declare_auxiliaries(gen.unit_block);
  const std::string file = source_base_name() + file_settings.source;
  gentrace_push(file);
  genline(body, true, true);
  genblockvars(unit_declarations(body), Mode::Initialise);
  genauxiliaries(gen.unit_block, Mode::Initialise);
  genstm(binright(body));
  genauxiliaries(gen.unit_block, Mode::Release);
  if (option.line_numbers.on) {
    emit("e_popp();");
    emitnl();
  }
  emitundent();
  emit("}");
  emitnl();
}

}  // namespace korc
