// The reader of interface files: the declarations that the used modules export, entered in the
// current block as though the unit had made them itself.
//
// Each record parser takes its bytes from the file as it finds them and stops, without taking it,
// at the line end where a structure was due: a damaged file is reported and read on, and nothing
// in it can make the reader run past its end or loop.
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/nesting.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/interface/interface_file.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

constexpr int end_of_file = -1;

// Far deeper than any type or parameter list that the writer gives; only damage nests further.
constexpr int max_nesting = 256;

// After this many errors a file counts as too damaged to read on.
constexpr int max_file_errors = 20;

// The check texts name what was found.
template <typename... Values>
std::string text(const char* format, Values... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_name_character(int c) { return is_letter(c) || is_digit(c) || c == '_'; }
bool is_module_character(int c) { return is_name_character(c) || c == '+' || c == '-'; }

// A byte as the check texts show it: a line end or the end would break the line of errmess.
int shown(int c) { return c >= ' ' && c < 0x7F ? c : '?'; }

// name "=" [ C name ]
struct NameDefinition {
  Name name = Name::None;
  Name c_name = Name::None;
};

// A type that a pointer of the file names before the file declares it, and the nodes that refer
// to it meanwhile.
struct ForwardType {
  idrec* entry;
  std::vector<binnode*> references;
};

class Reader {
 public:
  Reader(ModuleRecord& module, std::string_view bytes)
      : module_(module),
        bytes_(bytes),
        visible_(module.used_directly || module.global_use),
        errors_before_(error_count()) {}

  void run();

 private:
  // Bytes

  // Gives up the rest of a file that has given too many errors, as though it ended here.
  bool given_up() {
    if (error_count() - errors_before_ <= max_file_errors) return false;
    at_ = bytes_.size();
    return true;
  }

  int get() {
    return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : end_of_file;
  }
  int peek() const {
    return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : end_of_file;
  }
  void unget(int c) {
    if (c != end_of_file && at_ > 0) --at_;
  }
  static bool ends_line(int c) { return c == end_of_file || c == part::line_end; }

  // Takes a byte that is out of place, unless it ends the line, where every record stops.
  void pass_over(int c) {
    if (ends_line(c)) unget(c);
  }

  void next_line() {
    const size_t line_end = bytes_.find(part::line_end, at_);
    at_ = line_end == std::string_view::npos ? bytes_.size() : line_end + 1;
    ++line_;
  }

  std::string word(bool (*belongs)(int)) {
    std::string result;
    while (belongs(peek())) result.push_back(static_cast<char>(get()));
    return result;
  }

  // Names and references

  bool namedef(NameDefinition& definition);
  binnode* reference_node(idrec* entry);
  binnode* idref();
  binnode* parameter_type();
  ForwardType* forward(const idrec* entry);
  binnode* declared_name(IdKind kind, Sym node_kind, Flags<IdFlag> flags);
  std::vector<binnode*> lidnode(IdKind kind, Sym node_kind, Flags<IdFlag> flags);
  Flags<IdFlag> visibility() const;

  // Structures

  binnode* constnode();
  std::optional<std::int32_t> integer(bool (*belongs)(int));
  binnode* enumeration_constant(binnode* type, std::int32_t ordinal);
  binnode* typenode(binnode* name = nullptr);
  binnode* enumeration(binnode* name);
  binnode* subrange();
  binnode* array();
  binnode* pointer();
  binnode* record_type();
  binnode* constpart();
  binnode* reccomp();
  binnode* varpart();
  binnode* casepart();
  binnode* parlist(bool& has_routines);
  bool nested_too_deeply();

  // Records

  void constant_record();
  void type_record(char letter);
  void variable_record();
  void routine_record(IdKind kind);
  void operator_record();
  bool operator_symbol(int head, oprec& meaning);
  void declare_operator(oprec& meaning, bool left_var);
  void conversion_record();
  void dispatch(int letter);
  void finish();

  ModuleRecord& module_;
  std::string_view bytes_;
  size_t at_ = 0;
  int line_ = 1;
  int depth_ = 0;
  bool visible_;
  int errors_before_;
  std::vector<ForwardType> forwards_;
};

bool Reader::nested_too_deeply() {
  check_stack();
  if (depth_ <= max_nesting) return false;
  report(Diag::InterfaceSyntax, text("nesting too deep (line %d)", line_));
  const size_t line_end = bytes_.find(part::line_end, at_);
  at_ = line_end == std::string_view::npos ? bytes_.size() : line_end;
  return true;
}

bool Reader::namedef(NameDefinition& definition) {
  const std::string name = word(is_name_character);
  const int c = get();
  if (name.empty() || c != part::definition) {
    report(Diag::InterfaceSyntax,
           text("name : '=' expected, %c = ord(%d) found (line %d)", shown(c), c, line_));
    pass_over(c);
    return false;
  }
  definition.name = namelookup(name);
  const int first = peek();
  definition.c_name =
      is_letter(first) || first == '_' ? namelookup(word(is_name_character)) : definition.name;
  if (peek() == part::definition) get();
  return true;
}

ForwardType* Reader::forward(const idrec* entry) {
  for (ForwardType& waiting : forwards_)
    if (waiting.entry == entry) return &waiting;
  return nullptr;
}

// A node for a type name, of the predeclared name's own kind as the parser makes it.
binnode* Reader::reference_node(idrec* entry) {
  const Sym code = namecode(entry->name);
  binnode* node = binnewid(code > Sym::cIdent ? code : Sym::cIdent, entry);
  if (ForwardType* waiting = forward(entry)) waiting->references.push_back(node);
  return node;
}

// An identifier reference: a code, or a name that some block holds already.
binnode* Reader::idref() {
  const int c = get();
  if (c > part::last_marker) {
    unget(c);
    NameDefinition definition;
    if (!namedef(definition)) return nullptr;
    idrec* entry = typelookup(definition.name);
    if (!entry) {
      report(Diag::InterfaceNameUnknown, nametext(definition.name));
      return nullptr;
    }
    addidcode(entry);
    return reference_node(entry);
  }
  if (c != part::code_marker) {
    report(Diag::InterfaceUnexpectedByte,
           text("%c = ord(%d) (identifier reference, line %d)", shown(c), c, line_));
    pass_over(c);
    return nullptr;
  }
  const int code = get();
  idrec* entry = codeid(code);
  if (!entry) {
    report(Diag::InterfaceNameUnknown,
           text("unexpected byte-code ord(%d) in line %d", code, line_));
    return nullptr;
  }
  return reference_node(entry);
}

// The type of a parameter or an operand. One that cannot be read still takes its place, as the
// type of what was wrong, so that the routine keeps the number of its parameters.
binnode* Reader::parameter_type() {
  // A type left out, as after an error in the module, is no damage of the file.
  const int next = peek();
  const bool left_out =
      next == part::item_separator || next == part::list_end || next == part::line_end;
  if (binnode* node = left_out ? nullptr : idref()) return node;
  idrec* entry = idnew(namelookup("bad_id"), IdKind::Type);
  entry->type = standard.fallback;
  return entry->bin = binnewid(Sym::cIdent, entry);
}

Flags<IdFlag> Reader::visibility() const {
  Flags<IdFlag> flags;
  flags.set(IdFlag::Imported);
  flags.set(IdFlag::Global, visible_);
  return flags;
}

// One declared name: a new entry in the current block, or the entry of a type that a pointer
// named before, which is declared now.
binnode* Reader::declared_name(IdKind kind, Sym node_kind, Flags<IdFlag> flags) {
  if (peek() > part::last_marker) {
    NameDefinition definition;
    if (!namedef(definition)) return nullptr;
    idrec* entry = idnew(definition.name, kind);
    entry->csym = definition.c_name;
    entry->flags = flags;
    binnode* node = entry->bin = binnewid(node_kind, entry);
    idinsert(current_block(), entry);  // a clash is reported, and this entry found by no lookup
    return node;
  }
  binnode* node = idref();
  if (!node) return nullptr;
  idrec* entry = binid(node);
  ForwardType* waiting = forward(entry);
  if (!waiting || kind != IdKind::Type) {
    report(Diag::InterfaceSyntax,
           text("lidnode : %s declared twice (line %d)", nametext(entry->name).c_str(), line_));
    return nullptr;
  }
  std::erase_if(forwards_, [entry](const ForwardType& other) { return other.entry == entry; });
  entry->flags = flags;
  entry->bin = node;
  binchange(node, node_kind);
  idinsert(current_block(), entry);
  return node;
}

// name { "," name } followed by ":" or ")".
std::vector<binnode*> Reader::lidnode(IdKind kind, Sym node_kind, Flags<IdFlag> flags) {
  std::vector<binnode*> names;
  while (!given_up()) {
    if (binnode* node = declared_name(kind, node_kind, flags)) {
      if (!names.empty()) binappend(names.back(), node);
      names.push_back(node);
    }
    const int c = get();
    if (c == part::name_separator) continue;
    if (c == part::type_follows || c == part::list_end) break;
    report(Diag::InterfaceSyntax,
           text("lidnode : ':' expected, %c = ord(%d) found (line %d)", shown(c), c, line_));
    pass_over(c);
    break;
  }
  return names;
}

// The decimal digits of an integer constant, with a sign; those of an ordinal, which a name
// follows, without one.
std::optional<std::int32_t> Reader::integer(bool (*belongs)(int)) {
  const std::string digits = word(belongs);
  const char* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
  std::int32_t value = 0;
  const auto [last, error] = std::from_chars(first, digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc{} || last != digits.data() + digits.size()) {
    report(Diag::InterfaceSyntax,
           text("constnode : integer expected, %s found (line %d)", digits.c_str(), line_));
    return std::nullopt;
  }
  return value;
}

// The constant of that ordinal among those of the enumeration, as the source names it.
binnode* Reader::enumeration_constant(binnode* type, std::int32_t ordinal) {
  binnode* enumeration = bintype(type);
  if (binkind(enumeration) == Sym::LeftParen) {
    binnode* constant = binright(enumeration);
    for (std::int32_t step = 0; constant && step < ordinal; ++step) constant = binright(constant);
    if (constant && ordinal >= 0) return binnewid(Sym::cIdent, binid(constant));
  }
  report(Diag::InterfaceSyntax,
         text("constnode : no constant %d of an enumeration (line %d)", ordinal, line_));
  return binnewvalue(ordinal);
}

binnode* Reader::constnode() {
  const int kind = get();
  switch (kind) {
    case part::line_end:  // left out, as after an error in the module
      unget(kind);
      return nullptr;
    case part::boolean:
    case part::character: {
      const int value = get();
      if (value == end_of_file) break;
      return binnewvalue(value, kind == part::boolean ? Sym::cBcon : Sym::cCcon);
    }
    case part::integer: {
      const std::optional<std::int32_t> value = integer(is_module_character);
      return value ? binnewvalue(*value) : nullptr;
    }
    case part::enumerated: {
      const std::optional<std::int32_t> value = integer(is_digit);
      binnode* type = idref();
      return value ? enumeration_constant(type, *value) : nullptr;
    }
    case part::real:
    case part::string: {
      // The text is exactly as long as its length byte says, whatever bytes it holds.
      const int length = get();
      if (length == end_of_file || bytes_.size() - at_ < static_cast<size_t>(length)) break;
      const std::string_view value = bytes_.substr(at_, length);
      at_ += length;
      return binnewtext(value, kind == part::real ? Sym::cRcon : Sym::cScon);
    }
    case part::subrange:
      report(Diag::InterfaceSyntax,
             text("constnode : ':' found, should have been deleted (line %d)", line_));
      [[fallthrough]];
    default:
      report(Diag::InterfaceUnexpectedPart, text("constnode : unexpected char ord(%d)", kind));
      pass_over(kind);
      return nullptr;
  }
  report(Diag::InterfaceSyntax, text("constnode : the file ends in a constant (line %d)", line_));
  at_ = bytes_.size();
  return nullptr;
}

binnode* Reader::typenode(binnode* name) {
  const Nesting nesting(depth_);
  if (nested_too_deeply()) return nullptr;
  const int c = get();
  switch (c) {
    case part::set_of:
    case part::file_of: {
      binnode* node = binnew(c == part::set_of ? Sym::Set : Sym::File);
      binappend(node, typenode());
      return node;
    }
    case part::record_begin: return record_type();
    case part::list_begin: return enumeration(name);
    case part::open_index: return nullptr;
    case part::subrange: return subrange();
    case part::array_begin: return array();
    case part::pointer_to: return pointer();
    case part::size_of:
      report(Diag::InterfaceSyntax, "typenode (sizeof) : not yet implemented");
      return nullptr;
    default: break;
  }
  // A type left out, as after an error in the module, leaves its record here.
  if (ends_line(c)) {
    unget(c);
    return nullptr;
  }
  if (c <= part::last_marker || is_letter(c) || c == '_') {
    unget(c);
    return idref();
  }
  report(Diag::InterfaceUnexpectedByte,
         text("%c = ord(%d) (typenode, line %d)", shown(c), c, line_));
  return nullptr;
}

// "(" constants ")": their type is the declared name, if the enumeration has one.
binnode* Reader::enumeration(binnode* name) {
  binnode* node = binnew(Sym::LeftParen);
  const std::vector<binnode*> constants = lidnode(IdKind::Const, Sym::cIdlist, visibility());
  if (!constants.empty()) binappend(node, constants.front());
  std::int32_t ordinal = 0;
  for (binnode* constant : constants) {
    idrec* entry = binid(constant);
    entry->type = name ? name : node;
    entry->value = binnewvalue(ordinal++);
  }
  return node;
}

binnode* Reader::subrange() {
  binnode* first = constnode();
  const int c = get();
  if (c != part::name_separator) {
    report(Diag::InterfaceSyntax,
           text("typenode (subrange) : ',' expected, %c = ord(%d) found (line %d)", shown(c), c,
                line_));
    pass_over(c);
  }
  return binjoin(Sym::Range, first, constnode());
}

// "[" index { ";" index } "]" element, or "[[" for a DYNAMIC array with "*" for an open index.
binnode* Reader::array() {
  const bool dynamic = peek() == part::array_begin;
  if (dynamic) get();
  const Sym kind = dynamic ? Sym::Dynamic : Sym::Array;
  binnode* first = binnew(kind);
  binnode* last = first;
  if (binnode* index = typenode()) binlside(first, index);
  while (!given_up()) {
    const int c = get();
    if (c == part::array_end) break;
    if (ends_line(c)) {
      unget(c);
      report(Diag::InterfaceSyntax, text("typenode (array) : ']' expected (line %d)", line_));
      return first;
    }
    if (c != part::item_separator) {
      unget(c);
      report(Diag::InterfaceSyntax,
             text("typenode (array) : ';' expected, %c = ord(%d) found (line %d)", shown(c), c,
                  line_));
    }
    binnode* next = binnew(kind);
    const size_t before = at_;
    if (binnode* index = typenode()) binlside(next, index);
    if (at_ == before) get();  // what no index begins with
    last = binappend(last, next);
  }
  binappend(last, typenode());
  return first;
}

// "^" and its target, which the file may declare later.
binnode* Reader::pointer() {
  binnode* node = binnew(Sym::Caret);
  if (peek() <= part::last_marker) {
    binappend(node, idref());
    return node;
  }
  NameDefinition definition;
  if (!namedef(definition)) return node;
  idrec* entry = idnew(definition.name, IdKind::Type);
  entry->csym = definition.c_name;
  addidcode(entry);
  forwards_.push_back({entry, {}});
  binappend(node, reference_node(entry));
  return node;
}

// "&" fixed part [ variant part ] "!"
binnode* Reader::record_type() {
  binnode* node = binnew(Sym::Record);
  if (binnode* fields = constpart()) binlside(node, fields);
  if (binnode* variants = varpart()) binappend(node, variants);
  return node;
}

// Field groups separated by ";", up to "!", ")" or "?", which is left for the caller.
binnode* Reader::constpart() {
  const int next = peek();
  if (next == part::variant_part || next == part::record_end || next == part::list_end)
    return nullptr;
  std::vector<binnode*> groups;
  while (!given_up()) {
    if (binnode* group = reccomp()) groups.push_back(group);
    const int c = get();
    if (c == part::item_separator) continue;
    if (c == part::record_end || c == part::list_end || c == part::variant_part) {
      unget(c);
      break;
    }
    report(Diag::InterfaceUnexpectedPart,
           text("constpart : unexpected char ord(%d) (line %d)", c, line_));
    pass_over(c);
    break;
  }
  return binlist(Sym::Semicolon, groups);
}

// field { "," field } ":" type; a field whose C name is another is written as a definition.
binnode* Reader::reccomp() {
  binnode* first = nullptr;
  binnode* last = nullptr;
  for (;;) {
    const std::string name = word(is_module_character);
    if (name.empty()) break;
    binnode* field;
    if (peek() == part::definition) {
      get();
      idrec* entry = idnew(namelookup(name), IdKind::Var);
      const std::string c_name = word(is_name_character);
      entry->csym = c_name.empty() ? entry->name : namelookup(c_name);
      field = entry->bin = binnewid(Sym::cIdlist, entry);
    } else {
      field = binnewsym(namelookup(name));
    }
    last = first ? binappend(last, field) : first = field;
    const int c = get();
    if (c == part::name_separator) continue;
    if (c == part::type_follows) {
      binappend(last, typenode());
      return first;
    }
    unget(c);
    break;
  }
  const int c = peek();
  report(Diag::InterfaceSyntax,
         text("reccomp : unexpected, char ord(%d) found (line %d)", c, line_));
  if (!ends_line(c)) get();
  return first;
}

// "!" for none, or "?" union "?" variants "!".
binnode* Reader::varpart() {
  const int c = get();
  if (c == part::record_end) return nullptr;
  if (c != part::variant_part) {
    unget(c);
    report(Diag::InterfaceUnexpectedPart,
           text("varpart : unexpected char ord(%d) (line %d)", c, line_));
    return nullptr;
  }
  binnode* node = binnew(Sym::Case);
  binlside(node, binnewsym(namelookup(word(is_module_character))));
  if (const int second = get(); second != part::variant_part) unget(second);
  std::vector<binnode*> variants;
  while (!given_up()) {
    const int next = peek();
    if (next == part::record_end) {
      get();
      break;
    }
    if (ends_line(next)) break;
    const size_t before = at_;
    if (binnode* variant = casepart()) variants.push_back(variant);
    if (at_ == before) get();
  }
  binappend(node, binlist(Sym::Semicolon, variants));
  return node;
}

// struct "(" fields ")", or struct "=(" fields ")" for the ELSE variant.
binnode* Reader::casepart() {
  const Nesting nesting(depth_);
  if (nested_too_deeply()) return nullptr;
  const std::string name = word(is_module_character);
  Sym kind = Sym::Colon;
  const int c = get();
  if (c == part::definition) {
    const int after = get();
    if (after == part::list_begin) {
      kind = Sym::Else;
    } else {
      // An older writer put the labels here; they are read and not kept.
      report(Diag::InterfaceVariantSyntax);
      if (after == part::subrange) {
        constnode();
        if (peek() == part::name_separator) get();
      } else {
        unget(after);
      }
      constnode();
      if (peek() == part::list_begin) get();
    }
  } else if (c != part::list_begin) {
    report(Diag::InterfaceUnexpectedByte,
           text("%c = ord(%d) (in casepart, line %d)", shown(c), c, line_));
    pass_over(c);
  }
  binnode* node = binnew(kind);
  binlside(node, binnewsym(namelookup(name)));
  binnode* fields = constpart();
  if (peek() == part::variant_part) {
    binnode* nested = binnew(Sym::Record);
    if (fields) binlside(nested, fields);
    binappend(nested, varpart());
    fields = nested;
  }
  if (fields) binappend(node, fields);
  const int end = get();
  if (end != part::list_end) {
    unget(end);
    report(Diag::InterfaceSyntax,
           text("casepart : ')' expected, %c = ord(%d) found (line %d)", shown(end), end, line_));
  }
  return node;
}

// "(" parameters ")" as a signature: cIdlist or cVarparam carrying the type, or PROCEDURE and
// FUNCTION nodes with signatures of their own. A ":" after it is taken for the caller.
binnode* Reader::parlist(bool& has_routines) {
  const Nesting nesting(depth_);
  if (nested_too_deeply()) return nullptr;
  const int open = get();
  if (open != part::list_begin) {
    report(Diag::InterfaceSyntax,
           text("parlist : '(' expected, unexpected char ord(%d) found (line %d)", open, line_));
    pass_over(open);
    return nullptr;
  }
  binnode* first = nullptr;
  binnode* last = nullptr;
  while (!given_up()) {
    const int letter = get();
    if (letter == part::list_end) break;
    if (ends_line(letter)) {
      unget(letter);
      report(Diag::InterfaceSyntax, text("parlist : ')' expected (line %d)", line_));
      return first;
    }
    binnode* parameter = nullptr;
    bool nested_routines = false;
    switch (letter) {
      case part::value_parameter:
      case part::old_value_parameter: binchange(parameter = parameter_type(), Sym::cIdlist); break;
      case part::var_parameter: binchange(parameter = parameter_type(), Sym::cVarparam); break;
      case part::procedure_parameter:
        parameter = binnew(Sym::Procedure);
        binlside(parameter, parlist(nested_routines));
        has_routines = true;
        break;
      case part::function_parameter: {
        parameter = binnew(Sym::Function);
        binnode* colon = binlside(parameter, binnew(Sym::Colon));
        binlside(colon, parlist(nested_routines));
        binappend(colon, parameter_type());
        has_routines = true;
        break;
      }
      default:
        report(Diag::InterfaceUnexpectedPart,
               text("parlist : unexpected char ord(%d) (line %d)", letter, line_));
        break;
    }
    if (parameter) last = first ? binappend(last, parameter) : first = parameter;
    if (peek() == part::item_separator) get();
  }
  if (peek() == part::type_follows) get();
  return first;
}

// C name ":" constant
void Reader::constant_record() {
  const std::vector<binnode*> names = lidnode(IdKind::Const, Sym::cIdent, visibility());
  binnode* value = constnode();
  for (binnode* name : names) {
    idrec* entry = binid(name);
    entry->value = value ? value : binnewvalue(0);
    entry->type = value ? constant_type(value) : standard.fallback;
  }
  if (!names.empty()) binjoin(Sym::Const, names.front(), value);
}

// T, G, L: name ":" type
void Reader::type_record(char letter) {
  Flags<IdFlag> flags;
  flags.set(IdFlag::Imported);
  if (visible_ && letter != record::private_type) {
    flags.set(IdFlag::Global);
    flags.set(IdFlag::GlobalStructure, letter == record::global_structure);
  }
  const std::vector<binnode*> names = lidnode(IdKind::Type, Sym::cIdent, flags);
  if (names.empty()) return;
  binnode* name = names.front();
  idrec* entry = binid(name);
  addidcode(entry);
  binnode* type = typenode(name);
  entry->type = type ? bintype(type) : standard.fallback;
  binjoin(Sym::Type, name, type);
}

// V: names ":" type
void Reader::variable_record() {
  const std::vector<binnode*> names = lidnode(IdKind::Var, Sym::cIdlist, visibility());
  binnode* type = typenode();
  for (binnode* name : names) binid(name)->type = type ? type : standard.fallback;
  if (!names.empty()) binjoin(Sym::Var, names.front(), type);
}

// P, F: name parameters [ ":" result ]. A module that the unit does not see has its routines
// read only for the codes that their types take.
void Reader::routine_record(IdKind kind) {
  NameDefinition definition;
  if (!namedef(definition)) return;
  bool has_routines = false;
  binnode* parameters = parlist(has_routines);
  binnode* result = kind == IdKind::Function ? parameter_type() : nullptr;
  if (!visible_) return;
  idrec* entry = idnew(definition.name, kind);
  entry->csym = definition.c_name;
  entry->flags.set(IdFlag::Imported);
  entry->flags.set(IdFlag::Global);
  entry->flags.set(IdFlag::HasRoutineParameters, has_routines);
  entry->flags.set(IdFlag::FromStandardModule, module_.name == standard_module);
  entry->parlist = parameters;
  binnode* heading = binnewid(Sym::cIdent, entry);
  binappend(heading, parameters);
  if (kind == IdKind::Function) {
    entry->type = result;
    binlside(binnew(Sym::Function), binjoin(Sym::Colon, heading, result));
  } else {
    binlside(binnew(Sym::Procedure), heading);
  }
  iddeclout(heading);
}

// Whether the code can head an operator record of that form.
bool is_operator_code(char head, int code) {
  if (code < 0 || code >= static_cast<int>(attribute::symbols.size())) return false;
  const Sym symbol = static_cast<Sym>(code);
  if (head == part::named_head) return symbol >= Sym::cRelop && symbol <= Sym::cMonop;
  return symhas(symbol, attribute::is_operator) && symbol < Sym::cReldmy;
}

// O: head "(" operands ")" [ ":" result ]
// The symbol after the head of an operator record: ":=" for an assignment, else the code of a
// symbol or of a named operator. False, reported, when the bytes are neither.
bool Reader::operator_symbol(int head, oprec& meaning) {
  if (head == part::assignment_head) {
    meaning.code = Sym::Assign;
    return true;
  }
  if (head != part::symbol_head && head != part::named_head) {
    report(Diag::InterfaceUnexpectedByte,
           text("%c = ord(%d) (operator head, line %d)", shown(head), head, line_));
    return false;
  }
  const int byte = get();
  const int code = byte + part::operator_code_base;
  if (byte == end_of_file || !is_operator_code(static_cast<char>(head), code)) {
    report(Diag::InterfaceUnexpectedByte,
           text("%c = ord(%d) (operator code, line %d)", shown(byte), byte, line_));
    return false;
  }
  meaning.code = static_cast<Sym>(code);
  return true;
}

// Enters an imported meaning whose operands and result have been read. A named operator takes
// the priority its module gave it, unless the name already binds otherwise here.
void Reader::declare_operator(oprec& meaning, bool left_var) {
  if (meaning.name != Name::None && namecode(meaning.name) != meaning.code) {
    if (namecode(meaning.name) == Sym::cIdent) {
      namesetcode(meaning.name, meaning.code);
    } else {
      report(Diag::OperatorPriorityDiffers, nametext(meaning.name));
    }
  }
  meaning.flags.set(IdFlag::Imported);
  meaning.flags.set(IdFlag::Global);
  meaning.flags.set(IdFlag::LeftVar, left_var);
  oprec* op = opdeclare(current_block(), meaning);
  if (op && !op->bin) op->bin = binnewop(op);
}

void Reader::operator_record() {
  oprec meaning;
  const int head = get();
  if (!operator_symbol(head, meaning)) return;
  if (head == part::named_head) {
    NameDefinition definition;
    if (!namedef(definition)) return;
    meaning.name = definition.name;
    meaning.csym = definition.c_name;
  } else {
    const std::string c_name = word(is_name_character);
    meaning.csym = c_name.empty() ? Name::None : namelookup(c_name);
  }

  const int open = get();
  if (open != part::list_begin) {
    report(Diag::InterfaceUnexpectedByte,
           text("%c = ord(%d)  (line %d)", shown(open), open, line_));
    return;
  }
  const bool first_var = get() != part::value_parameter;
  binnode* first = parameter_type();
  binnode* left = nullptr;
  binnode* right = first;
  bool right_var = first_var;
  if (peek() == part::item_separator) {
    get();
    right_var = get() != part::value_parameter;
    left = first;
    right = parameter_type();
  }
  if (peek() == part::list_end) get();
  // An assignment yields nothing, as one declared in the unit does: it has no result to pass.
  binnode* result = standard.no_type;
  if (meaning.code != Sym::Assign) {
    const int c = get();
    if (c != part::type_follows) {
      report(Diag::InterfaceSyntax,
             text("import (operator) : ':' expected, char ord(%d) found (line %d)", c, line_));
      unget(c);
    }
    result = parameter_type();
  }
  if (!visible_) return;
  meaning.left = binid(left);
  meaning.right = binid(right);
  meaning.result = result;
  meaning.flags.set(IdFlag::RightVar, right_var);
  declare_operator(meaning, left && first_var);
}

// R: the function that real literals go through.
void Reader::conversion_record() {
  if (standard.real_conversion) return report(Diag::SecondRealConversion);
  NameDefinition definition;
  if (!namedef(definition)) return;
  idrec* function = idnew(definition.name, IdKind::Function);
  function->csym = definition.c_name;
  function->type = stdtype(Sym::Real);
  function->parlist = binnewid(Sym::cIdlist, stdentry(Sym::Char));
  function->flags.set(IdFlag::Imported);
  function->bin = binnewid(Sym::cIdent, function);
  standard.real_conversion = function;
}

void Reader::dispatch(int letter) {
  switch (letter) {
    case record::uses:
    case record::uses_globally: return;  // readdeps has followed them
    case record::constant: return constant_record();
    case record::exported_type:
    case record::global_structure:
    case record::private_type: return type_record(static_cast<char>(letter));
    case record::variable: return variable_record();
    case record::procedure: return routine_record(IdKind::Procedure);
    case record::function: return routine_record(IdKind::Function);
    case record::operator_declaration: return operator_record();
    case record::real_conversion: return conversion_record();
    case record::initialisation: module_.initialises = true; return;
    case record::faulty:
      // One message says why; the declarations after it are not read, for they may be damaged.
      report(Diag::ModuleHadErrors, module_.name);
      at_ = bytes_.size();
      return;
    default:
      report(Diag::InterfaceUnexpectedByte,
             text("%c = ord(%d) (import (default), line %d)", shown(letter), letter, line_));
      pass_over(letter);
  }
}

// A pointer's target that the file never declared is a type of another module, or is missing.
void Reader::finish() {
  for (ForwardType& waiting : forwards_) {
    if (idrec* declared = typelookup(waiting.entry->name)) {
      for (binnode* reference : waiting.references) binupid(reference, declared);
      continue;
    }
    waiting.entry->type = standard.fallback;
    report(Diag::PointerTargetNotInInterface, module_.name + " : " + nametext(waiting.entry->name));
  }
  forwards_.clear();
}

void Reader::run() {
  resetidcodes();
  next_line();
  while (!given_up()) {
    const int letter = get();
    if (letter == end_of_file) break;
    if (letter == record::end) {
      if (bytes_.substr(at_, record::end_record.size() - 1) != record::end_record.substr(1))
        report(Diag::InterfaceEndMissing, module_.name);
      break;
    }
    dispatch(letter);
    next_line();
  }
  finish();
}

}  // namespace

void read_interface(ModuleRecord& module, std::string_view bytes) { Reader(module, bytes).run(); }

void import_interfaces() {
  initidcodes();
  for (ModuleRecord* module : import_queue()) {
    module->initialises = true;
    const AtPosition there(module->position);
    if (option.verbose.on) std::printf("importing module  %s \n", module->path.c_str());
    if (module->version < interface_version) {
      report(Diag::InterfaceSyntax,
             text("*****  %s  %s  *****", "Please recompile module", module->path.c_str()));
      report(Diag::InterfaceFormatOutOfDate);
      continue;
    }
    const std::optional<std::string> bytes = read_file(module->path);
    if (!bytes) {
      report(Diag::InterfaceNotFound, module->name);
      continue;
    }
    read_interface(*module, *bytes);
  }
}

}  // namespace korc
