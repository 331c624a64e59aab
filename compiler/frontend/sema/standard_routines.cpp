// The standard routines that the compiler implements itself, and the type conversions T(x). Each
// call is rewritten into the run-time call, cast, field or constant that stands for it in C.
// The other predeclared routines (CHR, ODD, ROUND, SIN, ...) are ordinary declared routines.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/assignment.h"
#include "compiler/frontend/sema/c_forms.h"
#include "compiler/frontend/sema/indexing.h"
#include "compiler/frontend/sema/standard_routines.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

bool file_name_routine_called = false;

// The predeclared names that stand for procedures; every other predeclared routine is a function.
constexpr std::array standard_procedures = {
    Sym::Reset,   Sym::Rewrite, Sym::Get,  Sym::Put,    Sym::Read, Sym::Readln,  Sym::Write,
    Sym::Writeln, Sym::Page,    Sym::Pack, Sym::Unpack, Sym::New,  Sym::Dispose,
};

bool is_standard_procedure(Sym code) {
  return std::ranges::find(standard_procedures, code) != standard_procedures.end();
}

bool is_predeclared(Sym code) { return code > Sym::cIdent && code < Sym::Highest; }

// The argument procedures of READ and WRITE have numbers of their own for wrong arguments.
Diag argument_types_diagnostic(Name routine, bool procedure) {
  if (routine == nameof(Sym::Read)) return Diag::ReadArgumentTypes;
  if (routine == nameof(Sym::Readln)) return Diag::ReadlnArgumentTypes;
  if (routine == nameof(Sym::Write)) return Diag::WriteArgumentTypes;
  if (routine == nameof(Sym::Writeln)) return Diag::WritelnArgumentTypes;
  return procedure ? Diag::ProcedureArgumentTypes : Diag::FunctionArgumentTypes;
}

// "s A, B, C, D, ..." for several types, "  A" for one.
std::string argument_type_list(const std::vector<Argument>& arguments) {
  constexpr size_t shown = 4;
  if (arguments.size() == 1) return "  " + type_name(arguments.front().type);
  std::string text = "s " + type_name(arguments.front().type);
  for (size_t index = 1; index < arguments.size() && index < shown; ++index)
    text += ", " + type_name(arguments[index].type);
  if (arguments.size() > shown) text += ", ...";
  return text;
}

bool is_integer(binnode* type) { return is_fallback(type) || is_standard(type, Sym::Integer); }
bool is_ordinal_or_fallback(binnode* type) { return is_fallback(type) || is_ordinal(type); }
bool is_file(binnode* type) { return is_fallback(type) || typekind(type) == Sym::File; }
bool is_text(binnode* type) { return is_standard(type, Sym::Text); }

// The component type of a FILE type.
binnode* component_type(binnode* file) {
  return is_fallback(file) ? standard.fallback : binright(bintype(file));
}

// A FILE whose components are characters: TEXT or a FILE OF CHAR.
bool is_char_file(binnode* type) {
  return is_fallback(type) || (is_file(type) && is_standard(component_type(type), Sym::Char));
}

// The first node below `node`, along left sons, that names an identifier.
const idrec* designated_entry(const binnode* node) {
  for (; node; node = binholds(node, Slot::Left) ? binleft(node) : nullptr)
    if (const idrec* entry = binid(node)) return entry;
  return nullptr;
}

// One call of a standard routine on its way to C.
class StdCall {
 public:
  StdCall(binnode* call, const std::vector<Argument>& arguments, Matching matching,
          bool& unresolved)
      : call_(call), arguments_(arguments), matching_(matching), unresolved_(unresolved) {}

  size_t count() const { return arguments_.size(); }
  binnode* node(size_t index) const { return arguments_[index].node; }
  binnode* type(size_t index) const { return arguments_[index].type; }
  bool is_variable(size_t index) const {
    return arguments_[index].value_class == ValueClass::Variable || is_fallback(type(index));
  }
  Position position() const { return binpos(call_); }
  binnode* call() const { return call_; }
  bool exact() const { return matching_ == Matching::Exact; }

  // The call becomes the replacement.
  Typed becomes(binnode* replacement, binnode* type,
                ValueClass value_class = ValueClass::Computed) {
    binreplace(call_, replacement);
    return {replacement, type, value_class};
  }
  Typed becomes_call(std::string_view routine, std::initializer_list<binnode*> arguments,
                     binnode* type) {
    const AtPosition there(position());
    return becomes(bincall(routine, arguments), type);
  }
  Typed procedure(binnode* replacement) { return becomes(replacement, standard.no_type); }

  // One of the errors that the standard routines have beside wrong arguments. In the exact try it
  // only says that the call is not resolved; the second try reports it.
  Typed fails(Diag number, Position where) {
    unresolved_ = true;
    if (!exact()) report(number, where);
    return {call_, standard.fallback, ValueClass::Computed};
  }

  // The arguments fit no form of the routine.
  Typed misfits() {
    unresolved_ = true;
    return argerror(call_, arguments_, matching_);
  }

 private:
  binnode* call_;
  const std::vector<Argument>& arguments_;
  Matching matching_;
  bool& unresolved_;
};

// INTEGER(x), ORD(x): the ordinal number of x.
Typed ordinal_number(StdCall& call) {
  if (call.count() != 1 || !is_ordinal_or_fallback(call.type(0))) return call.misfits();
  binnode* integer = stdtype(Sym::Integer);
  return call.becomes(cast(integer, call.node(0)), integer);
}

// A string literal or character array as a STRING.
binnode* string_of(binnode* characters, binnode* type) {
  const AtPosition there(binpos(characters));
  return bincall("s_stat", {characters, sizearg(type)});
}

bool is_characters(binnode* type) { return typekind(type) == Sym::cScon || is_char_array(type); }

// STRING(x) of a STRING, a string literal or an ARRAY OF CHAR.
Typed string_conversion(StdCall& call) {
  if (call.count() != 1) return call.misfits();
  binnode* string = stdtype(Sym::String);
  binnode* argument = call.type(0);
  if (typekind(argument) == Sym::String || is_fallback(argument))
    return call.becomes(cast(string, call.node(0)), string);
  if (!is_characters(argument)) return call.misfits();
  return call.becomes(string_of(call.node(0), argument), string);
}

// The dimension that LBOUND or UBOUND asks for: a constant from 1 up.
std::optional<std::int32_t> dimension_number(StdCall& call, int dimensions) {
  if (call.count() < 2) return 1;
  binnode* number = call.node(1);
  const bool is_constant = binkind(number) == Sym::cIcon ||
                           idkind(binid(number)) == IdKind::Const ||
                           binkind(number) == Sym::UnaryMinus;
  if (!is_constant || binvalue(number) == 0) {
    call.fails(Diag::DimensionNotConstant, binpos(number));
    return std::nullopt;
  }
  const std::int32_t dimension = binvalue(number);
  if (dimension < 1 || dimension > dimensions) {
    call.fails(Diag::NoSuchDimension, binpos(number));
    return std::nullopt;
  }
  return dimension;
}

// The index type of a dimension of a static array, counted from 1.
binnode* index_type_of(binnode* array, std::int32_t dimension) {
  binnode* level = bintype(array);
  for (std::int32_t step = 1; step < dimension && binkind(level) == Sym::Array; ++step)
    level = bintype(binright(level));
  return binkind(level) == Sym::Array ? binleft(level) : standard.fallback;
}

// LBOUND, LB, UBOUND, UB (array [, dimension]).
Typed array_bound(StdCall& call, Sym code) {
  const bool upper = code == Sym::Ubound || code == Sym::Ub;
  if (call.count() < 1 || call.count() > 2) return call.misfits();
  if (call.count() == 2 && !is_integer(call.type(1))) return call.misfits();
  binnode* array = call.type(0);
  const Sym kind = typekind(array);
  if (kind != Sym::Array && kind != Sym::Dynamic) return call.misfits();
  const std::optional<std::int32_t> dimension = dimension_number(call, dimcount(array));
  if (!dimension) return {call.call(), standard.fallback, ValueClass::Computed};
  binnode* integer = stdtype(Sym::Integer);
  const AtPosition there(call.position());
  if (kind == Sym::Array) {
    const OrdinalRange range = ordrange(index_type_of(array, *dimension));
    return call.becomes(binnewvalue(static_cast<std::int32_t>(upper ? range.last : range.first)),
                        integer);
  }
  if (!call.is_variable(0)) return call.fails(Diag::BoundOfNonVariable, binpos(call.node(0)));
  // The run time counts dimensions from 1, as the dialect does.
  return call.becomes_call(upper ? "y_ubnd" : "y_lbnd",
                           {binaddress(call.node(0)), binnewvalue(*dimension)}, integer);
}

// SUCC(x), PRED(x): x + 1, x - 1.
Typed successor(StdCall& call, Sym code) {
  if (call.count() != 1 || !is_ordinal_or_fallback(call.type(0))) return call.misfits();
  const AtPosition there(call.position());
  binnode* step = binjoin(code == Sym::Succ ? Sym::Plus : Sym::Minus, call.node(0), binnewvalue(1));
  return call.becomes(step, call.type(0));
}

struct ScalpRoutine {
  Sym element;
  std::string_view routine;
};
constexpr std::array scalp_routines = {
    ScalpRoutine{Sym::Real, "r_scps"},
    ScalpRoutine{Sym::Interval, "i_scps"},
    ScalpRoutine{Sym::Complex, "c_scps"},
    ScalpRoutine{Sym::Cinterval, "z_scps"},
};

// SCALP(x, y, rounding): the dot product of two arrays, rounded once. Its value is of the arrays'
// element type, as the run-time routines return it.
Typed scalar_product(StdCall& call) {
  if (call.count() != 3 || !is_integer(call.type(2))) return call.misfits();
  binnode* left = bintype(call.type(0));
  binnode* right = bintype(call.type(1));
  if (binkind(left) != Sym::Array || binkind(right) != Sym::Array) return call.misfits();
  binnode* element = binright(left);
  const auto routine = std::ranges::find_if(scalp_routines, [&](const ScalpRoutine& candidate) {
    return is_standard(element, candidate.element) &&
           is_standard(binright(right), candidate.element);
  });
  if (routine == scalp_routines.end()) return call.misfits();
  const std::int64_t length = ordcount(binleft(left));
  if (length != ordcount(binleft(right)))
    return call.fails(Diag::ScalpLengthsDiffer, call.position());
  const AtPosition there(call.position());
  return call.becomes_call(
      routine->routine,
      {call.node(0), call.node(1), binnewvalue(static_cast<std::int32_t>(length)), call.node(2)},
      stdtype(routine->element));
}

// EOF [(f)], EOLN [(f)]: the state of the file, which the run time keeps in the file variable.
Typed file_state(StdCall& call, Sym code) {
  const bool eoln = code == Sym::Eoln;
  binnode* boolean = stdtype(Sym::Boolean);
  const AtPosition there(call.position());
  if (call.count() == 0)
    return call.becomes(binnewsym(namelookup(eoln ? "f_inpu.eoln" : "f_inpu.eof")), boolean);
  if (call.count() != 1 || !is_file(call.type(0))) return call.misfits();
  if (eoln && !is_char_file(call.type(0))) return call.misfits();
  return call.becomes(binselect(call.node(0), namelookup(eoln ? "eoln" : "eof")), boolean);
}

// The address of a file variable, as the run time takes every file.
binnode* file_address(binnode* file, binnode* type) {
  binnode* address = binaddress(file);
  if (is_text(type) || is_fallback(type)) return address;
  return cast(binnewsym(namelookup("f_text*")), address);
}

// The file variable's name as the run time asks for it.
binnode* file_variable_name(binnode* file) {
  const idrec* entry = designated_entry(file);
  return binnewtext(entry ? nametext(entry->name) : std::string("FILE"));
}

// A character array that names a file: its text, as C takes it, with the end that the array has
// no room for in a buffer of the call's own.
binnode* array_file_name(binnode* name, binnode* type) {
  const std::int64_t length = ordcount(binleft(bintype(type)));
  file_name_routine_called = true;
  const std::string buffer = "(char [" + std::to_string(length + 1) + "]) {0}";
  return bincall(file_name_routine, {name, binnewvalue(static_cast<std::int32_t>(length)),
                                     binnewsym(namelookup(buffer))});
}

// RESET(f [, name]), REWRITE(f [, name]). The name is given as a literal or a character array,
// which the run time takes as C text.
Typed file_opening(StdCall& call, Sym code) {
  if (call.count() < 1 || call.count() > 2 || !is_file(call.type(0))) return call.misfits();
  binnode* file_name = nullptr;
  const AtPosition there(call.position());
  if (call.count() == 2) {
    binnode* name = call.node(1);
    if (binkind(name) == Sym::cCcon) {
      file_name = binnewtext(std::string(1, static_cast<char>(binvalue(name))));
    } else if (binkind(name) == Sym::cScon || is_fallback(call.type(1))) {
      file_name = name;
    } else if (is_char_array(call.type(1))) {
      file_name = array_file_name(name, call.type(1));
    } else {
      return call.misfits();
    }
  } else {
    file_name = binnewsym(namelookup("NULL"));
  }
  binnode* file = call.node(0);
  return call.procedure(
      bincall(code == Sym::Reset ? "f_rset" : "f_rwri",
              {file_address(file, call.type(0)), file_variable_name(file), file_name}));
}

// GET(f), PUT(f).
Typed buffer_transfer(StdCall& call, Sym code) {
  if (call.count() != 1 || !is_file(call.type(0))) return call.misfits();
  const AtPosition there(call.position());
  return call.procedure(
      bincall(code == Sym::Get ? "f_get_" : "f_put_", {file_address(call.node(0), call.type(0))}));
}

// WRITE(f, characters [, width]) of a string literal or an ARRAY OF CHAR to a file of characters.
std::optional<Typed> character_write(StdCall& call) {
  if (call.count() < 2 || call.count() > 3) return std::nullopt;
  if (!is_char_file(call.type(0)) || !is_characters(call.type(1))) return std::nullopt;
  if (call.count() == 3 && !is_integer(call.type(2))) return std::nullopt;
  const AtPosition there(call.position());
  binnode* file = file_address(call.node(0), call.type(0));
  binnode* length = sizearg(call.type(1));
  if (call.count() == 2) return call.procedure(bincall("f_wrc1", {file, call.node(1), length}));
  return call.procedure(bincall("f_wrc2", {file, call.node(1), length, call.node(2)}));
}

// A string literal as long as a component of characters, cut or padded with blanks: the run time
// copies a whole component from it.
binnode* component_text(binnode* literal, binnode* component) {
  if (!is_char_array(component)) return literal;
  const AtPosition there(binpos(literal));
  std::string text = bincharp(literal);
  text.resize(static_cast<size_t>(ordcount(binleft(bintype(component)))), ' ');
  return binnewtext(text);
}

// READ(f, item), WRITE(f, item): one component of a FILE OF T. The run time copies it from or to
// the item's address, by the size of the file's components.
Typed component_transfer(StdCall& call, Sym code) {
  const bool read = code == Sym::Read;
  if (!read) {
    if (std::optional<Typed> typed = character_write(call)) return *typed;
  }
  if (call.count() != 2 || !is_file(call.type(0))) return call.misfits();
  binnode* component = component_type(call.type(0));
  if (!compatible(component, call.type(1))) return call.misfits();
  if (read && !call.is_variable(1))
    return call.fails(Diag::ArgumentNotVariable, binpos(call.node(1)));
  const AtPosition there(call.position());
  binnode* item = call.node(1);
  if (typekind(call.type(1)) == Sym::cScon) item = component_text(item, component);
  if (!call.is_variable(1) && !is_c_array(call.type(1))) {
    // The value goes through a variable of the component type, whose address can be taken.
    item = bintemp(item, binlocalvar("wr", component));
  }
  if (!is_c_array(call.type(1))) item = binaddress(item);
  binnode* file = file_address(call.node(0), call.type(0));
  return call.procedure(bincall(read ? "f_read" : "f_writ", {file, item}));
}

// NEW(p), DISPOSE(p). What follows the pointer is read over.
Typed allocation(StdCall& call, Sym code) {
  if (call.count() < 1 || typekind(call.type(0)) != Sym::Caret) return call.misfits();
  if (!call.is_variable(0)) return call.fails(Diag::ArgumentNotVariable, binpos(call.node(0)));
  if (call.count() > 1) report(Diag::FurtherParametersIgnored, binpos(call.node(1)));
  const AtPosition there(call.position());
  binnode* statement = binnew(code == Sym::New ? Sym::NewObject : Sym::DisposeObject);
  binllink(statement, call.type(0));
  binappend(statement, call.node(0));
  return call.procedure(statement);
}

// Whether T(x) makes sense: T and the type of x are alike, or both are ordinal, or x is a number
// and T is REAL.
bool is_convertible(binnode* target, binnode* source) {
  if (compatible(target, source)) return true;
  if (bintypeeq(binbasetype(target), binbasetype(source))) return true;
  if (is_ordinal(target) && is_ordinal(source)) return true;
  return is_standard(target, Sym::Real) && is_ordinal(source);
}

// Whether C can cast a value to the type: a scalar or a pointer, not a structure.
bool is_scalar(binnode* type) {
  return is_ordinal(type) || is_standard(type, Sym::Real) || typekind(type) == Sym::Caret;
}

// Whether the node is a view built by y_suba or y_stat: *(D *) y_suba(...).
binnode* view_call(binnode* node) {
  if (binkind(node) != Sym::Caret) return nullptr;
  binnode* pointer = binleft(node);
  if (binkind(pointer) != Sym::RightParen) return nullptr;
  binnode* built = binright(pointer);
  if (binkind(built) != Sym::cCall) return nullptr;
  const std::string& routine = nametext(binsym(built));
  return routine == "y_suba" || routine == "y_stat" ? built : nullptr;
}

// T(x) for a TYPE T.
Typed type_conversion(StdCall& call, idrec* type_entry) {
  if (call.count() != 1) return call.misfits();
  binnode* target = idbin(type_entry) ? idbin(type_entry) : iddatyp(type_entry);
  binnode* source = call.type(0);
  binnode* argument = call.node(0);
  const ValueClass value_class = call.is_variable(0) ? ValueClass::Variable : ValueClass::Computed;

  if (typekind(target) == Sym::String && typekind(source) != Sym::String) {
    if (!is_characters(source)) return call.misfits();
    return call.becomes(string_of(argument, source), target);
  }
  if (typekind(target) == Sym::Dynamic && typekind(source) == Sym::Array) {
    if (!fitsdynamic(bintype(target), bintype(source))) return call.misfits();
    const AtPosition there(call.position());
    binreplace(call.call(), argument);
    binnode* descriptor = ystatcall(argument, target, source);
    return {descriptor, target, ValueClass::Variable};
  }
  if (!is_convertible(target, source)) return call.misfits();

  if (is_c_array(target) || typekind(source) == Sym::cScon)
    return call.becomes(argument, target, value_class);
  if (view_call(argument)) {
    binreplace(call.call(), argument);
    binllink(binleft(argument), pointer_to(target));
    return {argument, target, value_class};
  }
  if (is_scalar(target)) return call.becomes(cast(target, argument), target, value_class);
  if (value_class == ValueClass::Variable)
    return call.becomes(reinterpret(target, binaddress(argument)), target, value_class);
  return call.becomes(argument, target, value_class);
}

}  // namespace

Typed stdroutine(binnode* call, const std::vector<Argument>& arguments, Matching matching,
                 bool& unresolved) {
  StdCall standard_call(call, arguments, matching, unresolved);
  idrec* entry = binid(call);
  const Sym code = binkind(call);
  switch (code) {
    case Sym::Integer:
    case Sym::Ord: return ordinal_number(standard_call);
    case Sym::String: return string_conversion(standard_call);
    case Sym::Lbound:
    case Sym::Lb:
    case Sym::Ubound:
    case Sym::Ub: return array_bound(standard_call, code);
    case Sym::Succ:
    case Sym::Pred: return successor(standard_call, code);
    case Sym::Scalp: return scalar_product(standard_call);
    case Sym::Eof:
    case Sym::Eoln: return file_state(standard_call, code);
    case Sym::Reset:
    case Sym::Rewrite: return file_opening(standard_call, code);
    case Sym::Get:
    case Sym::Put: return buffer_transfer(standard_call, code);
    case Sym::Read:
    case Sym::Write: return component_transfer(standard_call, code);
    case Sym::New:
    case Sym::Dispose: return allocation(standard_call, code);
    default:
      if (idkind(entry) == IdKind::Type) return type_conversion(standard_call, entry);
      return standard_call.misfits();
  }
}

Typed argerror(binnode* call, const std::vector<Argument>& arguments, Matching matching) {
  const idrec* routine = binid(call);
  const Sym code = binkind(call);
  const bool procedure =
      routine ? idkind(routine) == IdKind::Procedure : is_standard_procedure(code);
  const Typed failed{call, procedure ? standard.no_type : standard.fallback, ValueClass::Computed};
  if (matching == Matching::Exact) return {call, standard.fallback, ValueClass::Computed};

  constexpr size_t inspected = 4;
  for (size_t index = 0; index < arguments.size() && index < inspected; ++index)
    if (is_fallback(arguments[index].type)) return failed;

  // A predeclared routine that has no entry is named by its code.
  const Name name = routine ? routine->name : is_predeclared(code) ? nameof(code) : Name::None;
  const Position position = binpos(call);
  if (name == Name::None) {
    report(Diag::Undeclared, position);
  } else if (arguments.empty()) {
    report(procedure ? Diag::ProcedureNeedsArguments : Diag::FunctionNeedsArguments, position,
           nametext(name));
  } else {
    report(argument_types_diagnostic(name, procedure), position, argument_type_list(arguments));
  }
  return failed;
}

bool calls_file_name_routine() { return file_name_routine_called; }

}  // namespace korc
