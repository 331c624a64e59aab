// The writer of interface files: what a module exports, as records, and the rule that keeps the
// file and its time stamp as they are while the interface stays the same.
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/interface/interface_file.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// The most that a length byte holds.
constexpr size_t max_text_length = 255;

// How deeply named constants may stand for one another before the chain counts as a cycle.
constexpr int max_constant_chain = 256;

std::string out;  // the records written so far

// The entries that stand for generated type names while their file is written. No lookup finds
// them; they only give those names their codes.
std::unordered_map<Name, idrec*> generated_types;

// The generated names of the unit's enumerations that have no name of their own, by denoter.
std::unordered_map<const binnode*, binnode*> generated_enumerations;

// The routines and operators written already: a FORWARD declaration and its body name one entry.
std::unordered_set<const void*> written_routines;

void put(char c) { out.push_back(c); }
void put(std::string_view text) { out.append(text); }
void put_byte(int value) { out.push_back(static_cast<char>(static_cast<unsigned char>(value))); }
void put_number(long value) { put(std::to_string(value)); }
void end_record() { put(part::line_end); }

// A text behind its length byte. No literal of the source is longer than a byte can count.
void put_counted(std::string_view text) {
  if (text.size() > max_text_length) {
    report(Diag::InterfaceUnexpectedPart, "igenconst");
    text = text.substr(0, max_text_length);
  }
  put_byte(static_cast<int>(text.size()));
  put(text);
}

// The type of what was wrong in the source: written as nothing, since errors were reported.
bool is_bad_type(const binnode* node) {
  if (!standard.fallback) return false;
  if (node == standard.fallback) return true;
  const idrec* entry = binid(node);
  return idkind(entry) == IdKind::Type && entry->type == standard.fallback;
}

// name "=" [ C name ]: the C name only when it is another.
void namedef(const idrec* entry) {
  if (!entry) return;
  put(nametext(entry->name));
  put(part::definition);
  const Name c_name = idcname(entry);
  if (c_name != entry->name) put(nametext(c_name));
}

// The entry of a generated type name, made on its first mention.
idrec* generated_entry(Name name) {
  idrec*& entry = generated_types[name];
  if (!entry) {
    entry = idnew(name, IdKind::Type);
    entry->module = Name::None;  // C knows the type by the generated name itself
    entry->flags.set(IdFlag::Reached);
  }
  return entry;
}

// An identifier reference: the code, or on the first mention the name, which then gets one.
void writeid(idrec* entry) {
  if (!entry || (idkind(entry) == IdKind::Type && entry->type == standard.fallback)) return;
  if (const int code = idcode(entry)) {
    put(part::code_marker);
    put_byte(code);
    return;
  }
  namedef(entry);
  addidcode(entry);
}

void writeid(const binnode* node) {
  if (binkind(node) == Sym::cTemptype) return writeid(generated_entry(binsym(node)));
  if (is_bad_type(node)) return;
  writeid(binid(node));
}

// The enumeration type that a named constant is of, when the type has a name for the reader to
// find: its constants are written with it, and keep their type in the units that read them.
binnode* named_enumeration(const binnode* constant) {
  const idrec* entry = binid(constant);
  if (idkind(entry) != IdKind::Const) return nullptr;
  binnode* type = entry->type;
  if (const auto generated = generated_enumerations.find(type);
      generated != generated_enumerations.end())
    return generated->second;
  const bool named = binkind(type) == Sym::cTemptype || idkind(binid(type)) == IdKind::Type;
  return named && typekind(type) == Sym::LeftParen ? type : nullptr;
}

// A literal, or what a named constant stands for; -x is written as the value.
void igenconst(const binnode* node) {
  bool negated = false;
  for (int step = 0; step < max_constant_chain; ++step) {
    switch (binkind(node)) {
      case Sym::UnaryPlus:
      case Sym::UnaryMinus:
        negated ^= binkind(node) == Sym::UnaryMinus;
        node = binright(node);
        continue;
      case Sym::cIcon:
        put(part::integer);
        put_number(negated ? -long{node->value} : long{node->value});
        return;
      case Sym::cCcon:
        put(part::character);
        put_byte(node->value);
        return;
      case Sym::cScon:
        put(part::string);
        put_counted(bincharp(node));
        return;
      case Sym::cRcon: {
        std::string text = bincharp(node);
        if (negated) text = text.starts_with('-') ? text.substr(1) : "-" + text;
        put(part::real);
        put_counted(text);
        return;
      }
      case Sym::cBcon:
        put(part::boolean);
        put_byte(node->value != 0);
        return;
      default:
        if (idkind(binid(node)) != IdKind::Const) break;
        if (binnode* enumeration = named_enumeration(node)) {
          put(part::enumerated);
          put_number(binvalue(node));
          return writeid(enumeration);
        }
        node = idvalue(binid(node));
        continue;
    }
    break;
  }
  // What stands for a wrong constant has been reported as such.
  if (error_count() == 0) report(Diag::InterfaceUnexpectedPart, "igenconst");
}

void writetype(const binnode* type);

// The fields of a section, then its type: X,Y:T.
void write_section(const binnode* section) {
  const binnode* field = section;
  for (bool first = true; binkind(field) == Sym::cCsymbol || binkind(field) == Sym::cIdlist;
       field = binright(field), first = false) {
    if (!first) put(part::name_separator);
    if (binkind(field) == Sym::cIdlist) {
      namedef(binid(field));
    } else {
      put(nametext(binsym(field)));
    }
  }
  put(part::type_follows);
  writetype(field);
}

void write_fields(binnode* sections) {
  bool first = true;
  for (const binnode* section : binelements(Sym::Semicolon, sections)) {
    if (!first) put(part::item_separator);
    write_section(section);
    first = false;
  }
}

void write_variant_part(const binnode* variants);

// The fields of a variant: its sections, or a record of them with a variant part of its own.
void write_variant_fields(binnode* fields) {
  if (binkind(fields) != Sym::Record) return write_fields(fields);
  write_fields(binleft(fields));
  write_variant_part(binright(fields));
  put(part::record_end);
}

// "?" union "?" then each variant: struct "(" fields ")", or for ELSE struct "=(" fields ")".
void write_variant_part(const binnode* variants) {
  if (binkind(variants) != Sym::Case) return;
  put(part::variant_part);
  put(nametext(binsym(binleft(variants))));
  put(part::variant_part);
  for (const binnode* variant : binelements(Sym::Semicolon, binright(variants))) {
    const Sym kind = binkind(variant);
    if (kind != Sym::Colon && kind != Sym::Else) {
      char text[64];
      std::snprintf(text, sizeof text, "%s (%d)", std::string(symname(kind)).c_str(),
                    static_cast<int>(kind));
      report(Diag::InterfaceVariantElement, text);
      continue;
    }
    put(nametext(binsym(binleft(variant))));
    if (kind == Sym::Else) put(part::definition);
    put(part::list_begin);
    write_variant_fields(binright(variant));
    put(part::list_end);
  }
}

// An index of a static array, as the type it denotes; an enumeration by its name, since its
// definition would declare its constants once more.
void write_index(binnode* index) {
  binnode* denoted = bintype(index);
  writetype(typekind(denoted) == Sym::LeftParen || is_bad_type(denoted) ? index : denoted);
}

// A bound of a dynamic variable is part of the interface only when it is a constant.
bool is_constant_bound(const binnode* bound) {
  const Sym kind = binkind(bound);
  if (kind == Sym::UnaryMinus || kind == Sym::UnaryPlus) return is_constant_bound(binright(bound));
  return kind == Sym::cIcon || idkind(binid(bound)) == IdKind::Const;
}

void write_subrange(const binnode* range) {
  put(part::subrange);
  igenconst(binleft(range));
  put(part::name_separator);
  igenconst(binright(range));
}

void write_dynamic(const binnode* type) {
  put(part::array_begin);
  put(part::array_begin);
  for (bool first = true; binkind(type) == Sym::Dynamic; type = binright(type), first = false) {
    if (!first) put(part::item_separator);
    const binnode* bounds = binleft(type);
    if (binkind(bounds) == Sym::Range && is_constant_bound(binleft(bounds)) &&
        is_constant_bound(binright(bounds))) {
      write_subrange(bounds);
    } else {
      put(part::open_index);
    }
  }
  put(part::array_end);
  writetype(type);
}

void write_array(const binnode* type) {
  put(part::array_begin);
  for (bool first = true; binkind(type) == Sym::Array; type = binright(type), first = false) {
    if (!first) put(part::item_separator);
    write_index(binleft(type));
  }
  put(part::array_end);
  writetype(type);
}

void write_enumeration(const binnode* type) {
  put(part::list_begin);
  for (const binnode* constant = binright(type); constant; constant = binright(constant)) {
    if (constant != binright(type)) put(part::name_separator);
    if (const idrec* entry = binid(constant)) namedef(entry);
  }
  put(part::list_end);
}

void writetype(const binnode* type) {
  check_stack();
  if (!type || is_bad_type(type)) return;
  const Sym kind = binkind(type);
  if (kind == Sym::cTemptype) return writeid(type);
  if (binholds(type, Slot::Entry)) {
    if (idkind(binid(type)) == IdKind::Type) return writeid(type);
    if (error_count() == 0) report(Diag::InterfaceTypeNode, symname(kind));
    return;
  }
  switch (kind) {
    case Sym::File:
    case Sym::Set:
      put(kind == Sym::File ? part::file_of : part::set_of);
      return writetype(binright(type));
    case Sym::Caret: put(part::pointer_to); return writeid(binright(type));
    case Sym::Record:
      put(part::record_begin);
      write_fields(binleft(type));
      write_variant_part(binright(type));
      put(part::record_end);
      return;
    case Sym::Array: return write_array(type);
    case Sym::Dynamic: return write_dynamic(type);
    case Sym::LeftParen: return write_enumeration(type);
    case Sym::Range: return write_subrange(type);
    case Sym::SizedString: return writeid(stdentry(Sym::String));
    case Sym::cOpptr: return report(Diag::InterfaceOperatorAsType);
    default:
      return report(Diag::InterfaceTypeNode, kind == Sym::Unknown ? "cNosym" : symname(kind));
  }
}

// "(" parameters ")", each V or R and its type, or P or F with a list of its own.
void write_parameters(const binnode* signature) {
  check_stack();
  put(part::list_begin);
  for (const binnode* parameter = signature; parameter; parameter = binright(parameter)) {
    if (parameter != signature) put(part::item_separator);
    switch (binkind(parameter)) {
      case Sym::cIdlist:
        put(part::value_parameter);
        writeid(binid(parameter));
        break;
      case Sym::cVarparam:
        put(part::var_parameter);
        writeid(binid(parameter));
        break;
      case Sym::Procedure:
        put(part::procedure_parameter);
        write_parameters(binleft(parameter));
        break;
      case Sym::Function: {
        const binnode* colon = binleft(parameter);
        put(part::function_parameter);
        write_parameters(binleft(colon));
        put(part::type_follows);
        writeid(binright(colon));
        break;
      }
      default:
        put(part::other_parameter);
        writeid(binid(parameter));
        break;
    }
  }
  put(part::list_end);
}

bool first_writing(const void* routine) { return written_routines.insert(routine).second; }

// O, the head, the operands and, but for an assignment, the result type.
void writeop(const oprec* op) {
  if (!op || !op->flags.has(IdFlag::Global) || !first_writing(op)) return;
  put(record::operator_declaration);
  const std::string& c_name = nametext(opcname(op));
  if (op->code == Sym::Assign) {
    put(part::assignment_head);
    put(c_name);
  } else if (op->name == Name::None) {
    put(part::symbol_head);
    put_byte(static_cast<int>(op->code) - part::operator_code_base);
    put(c_name);
  } else {
    put(part::named_head);
    put_byte(static_cast<int>(op->code) - part::operator_code_base);
    put(nametext(op->name));
    put(part::definition);
    put(c_name);
    if (op->code == Sym::cIdent)
      report(Diag::OperatorNameNotExportable, binpos(op->bin), nametext(op->name));
  }
  put(part::list_begin);
  if (op->left) {
    put(op->flags.has(IdFlag::LeftVar) ? part::var_parameter : part::value_parameter);
    writeid(op->left);
    put(part::item_separator);
  }
  put(op->flags.has(IdFlag::RightVar) ? part::var_parameter : part::value_parameter);
  writeid(op->right);
  put(part::list_end);
  if (op->code != Sym::Assign) {
    put(part::type_follows);
    writeid(op->result);
  }
  end_record();
}

// The letter of a type's record, or none when the type stays private.
char type_letter(const binnode* name) {
  // An anonymous type has no name that a user could write, so its structure is all that a user
  // has of it: that of an exported variable's record must show, as its components do.
  if (binkind(name) == Sym::cTemptype) return record::global_structure;
  const idrec* entry = binid(name);
  if (idflag(entry, IdFlag::GlobalStructure)) return record::global_structure;
  if (idflag(entry, IdFlag::Global)) return record::exported_type;
  if (idflag(entry, IdFlag::Reached)) return record::private_type;
  return 0;
}

void write_routine(char letter, const binnode* heading, const binnode* result) {
  idrec* routine = binid(heading);
  if (!inintf(heading) || !first_writing(routine)) return;
  put(letter);
  namedef(routine);
  write_parameters(routine->parlist);
  if (result) {
    put(part::type_follows);
    writeid(result);
  }
  end_record();
}

void write_declaration(binnode* declaration) {
  binnode* left = binleft(declaration);
  switch (binkind(declaration)) {
    case Sym::Const:
      if (!inintf(left)) return;
      put(record::constant);
      namedef(binid(left));
      put(part::type_follows);
      igenconst(binright(declaration));
      return end_record();
    case Sym::Type: {
      const char letter = type_letter(left);
      if (!letter) return;
      put(letter);
      writeid(left);
      put(part::type_follows);
      writetype(binright(declaration));
      return end_record();
    }
    case Sym::Var:
      if (!inintf(left)) return;
      put(record::variable);
      for (const binnode* name = left; binkind(name) == Sym::cIdlist; name = binright(name)) {
        if (name != left) put(part::name_separator);
        namedef(binid(name));
      }
      put(part::type_follows);
      writetype(binright(declaration));
      return end_record();
    case Sym::Procedure:
      if (binkind(left) == Sym::cOpptr) return writeop(binop(left));
      return write_routine(record::procedure, left, nullptr);
    case Sym::Function: return write_routine(record::function, binleft(left), binright(left));
    case Sym::Operator: return writeop(binop(binleft(left)));
    default: return;
  }
}

// The unit's own declarations, in their order.
std::vector<binnode*> unit_declarations(binnode* module) {
  binnode* body = binright(module);
  binnode* declarations = binleft(body);
  if (binkind(declarations) == Sym::cBlkptr) declarations = binright(declarations);
  return binelements(Sym::Semicolon, declarations);
}

bool has_statements(binnode* module) { return binright(binright(module)) != nullptr; }

// Everything that an exported declaration refers to must be known to the reader, so each private
// type that it reaches, directly or through other private types, is written too.
class Reach {
 public:
  explicit Reach(const std::vector<binnode*>& declarations) {
    for (binnode* declaration : declarations)
      if (binkind(declaration) == Sym::Type)
        definitions_[binid(binleft(declaration))] = binright(declaration);
  }

  void type(binnode* node) {
    check_stack();
    if (!node || !seen_.insert(node).second) return;
    switch (binkind(node)) {
      case Sym::cTemptype: return type(binright(node));
      case Sym::Record: return record(node);
      case Sym::File:
      case Sym::Set:
      case Sym::Caret:
      case Sym::Array:
      case Sym::Dynamic: type(binleft(node)); return type(binright(node));
      case Sym::Range: constant(binleft(node)); return constant(binright(node));
      default: return entry(binid(node));
    }
  }

  // A constant of an enumeration is written with its type.
  void constant(const binnode* node) {
    if (binnode* enumeration = named_enumeration(node)) type(enumeration);
  }

  void signature(const binnode* parameter) {
    check_stack();
    for (; parameter; parameter = binright(parameter)) {
      if (binkind(parameter) == Sym::Procedure) {
        signature(binleft(parameter));
      } else if (binkind(parameter) == Sym::Function) {
        signature(binleft(binleft(parameter)));
        type(binright(binleft(parameter)));
      } else {
        entry(binid(parameter));
      }
    }
  }

  void entry(idrec* type_entry) {
    if (idkind(type_entry) != IdKind::Type || !definitions_.contains(type_entry)) return;
    if (type_entry->flags.has(IdFlag::Global) || type_entry->flags.has(IdFlag::GlobalStructure) ||
        type_entry->flags.has(IdFlag::Reached))
      return;
    type_entry->flags.set(IdFlag::Reached);
    pending_.push_back(type_entry);
  }

  // Follows the private types reached so far, and those that they reach in turn.
  void settle() {
    while (!pending_.empty()) {
      idrec* reached = pending_.back();
      pending_.pop_back();
      type(definitions_[reached]);
    }
  }

 private:
  void record(binnode* node) {
    for (binnode* section : binelements(Sym::Semicolon, binleft(node)))
      type(type_after_names(section));
    binnode* variants = binright(node);
    if (binkind(variants) != Sym::Case) return;
    for (binnode* variant : binelements(Sym::Semicolon, binright(variants))) {
      binnode* fields = binright(variant);
      if (binkind(fields) == Sym::Record) {
        record(fields);
      } else {
        for (binnode* section : binelements(Sym::Semicolon, fields))
          type(type_after_names(section));
      }
    }
  }

  std::unordered_map<const idrec*, binnode*> definitions_;
  std::unordered_set<const binnode*> seen_;
  std::vector<idrec*> pending_;
};

void mark_reached(const std::vector<binnode*>& declarations) {
  Reach reach(declarations);
  for (binnode* declaration : declarations) {
    binnode* left = binleft(declaration);
    switch (binkind(declaration)) {
      case Sym::Type:
        if (type_letter(left) && !idflag(binid(left), IdFlag::Reached))
          reach.type(binright(declaration));
        break;
      case Sym::Const:
        if (inintf(left)) reach.constant(binright(declaration));
        break;
      case Sym::Var:
        if (inintf(left)) reach.type(binright(declaration));
        break;
      case Sym::Procedure:
        if (const oprec* op = binop(left); op && inintf(left)) {
          reach.entry(op->left);
          reach.entry(op->right);
        } else if (inintf(left)) {
          reach.signature(binid(left)->parlist);
        }
        break;
      case Sym::Function:
        if (inintf(binleft(left))) {
          reach.signature(binid(binleft(left))->parlist);
          reach.type(binright(left));
        }
        break;
      case Sym::Operator:
        if (const oprec* op = binop(binleft(left)); op && inintf(binleft(left))) {
          reach.entry(op->left);
          reach.entry(op->right);
          reach.type(op->result);
        }
        break;
      default: break;
    }
  }
  reach.settle();
}

TimeStamp now() {
  const std::time_t time = std::time(nullptr);
  const std::tm* local = std::localtime(&time);
  if (!local) return {};
  return {local->tm_year, local->tm_yday, local->tm_hour, local->tm_min};
}

void verbose(const char* format, const std::string& text = {}) {
  if (option.verbose.on) std::printf(format, text.c_str());
}

// The file's bytes after its header line.
std::string_view body(std::string_view bytes) {
  const size_t line_end = bytes.find(part::line_end);
  return line_end == std::string_view::npos ? std::string_view{} : bytes.substr(line_end + 1);
}

bool used_module_newer(const TimeStamp& old_stamp) {
  for (const ModuleRecord* module : import_queue())
    if (module->used_directly && old_stamp < module->stamp) return true;
  return false;
}

}  // namespace

bool inintf(const binnode* node) {
  if (const oprec* op = binop(node)) return op->flags.has(IdFlag::Global);
  return idflag(binid(node), IdFlag::Global);
}

std::string interface_text(binnode* module, const TimeStamp& stamp, bool with_errors) {
  out.clear();
  written_routines.clear();
  resetidcodes();
  put(source_base_name());
  put(stamp_prefix);
  put(stamp_text(stamp));
  put_byte(interface_version);
  end_record();
  for (const ModuleRecord* used : import_queue()) {
    if (!used->used_directly) continue;
    put(used->global_use ? record::uses_globally : record::uses);
    put(used->name);
    end_record();
  }
  // A declaration with errors in it may be written in part only, which no reader should try.
  if (with_errors) {
    put(record::faulty);
    end_record();
  }
  if (const idrec* conversion = standard.real_conversion;
      conversion && !conversion->flags.has(IdFlag::Imported)) {
    put(record::real_conversion);
    put(nametext(conversion->name));
    put(part::definition);
    put(nametext(idcname(conversion)));
    end_record();
  }
  const std::vector<binnode*> declarations = unit_declarations(module);
  generated_enumerations.clear();
  for (binnode* declaration : declarations) {
    binnode* name = binleft(declaration);
    if (binkind(declaration) == Sym::Type && binkind(name) == Sym::cTemptype)
      generated_enumerations.emplace(binright(name), name);
  }
  mark_reached(declarations);
  for (binnode* declaration : declarations) write_declaration(declaration);
  if (has_statements(module)) {
    put(record::initialisation);
    end_record();
  }
  put(record::end_record);
  end_record();
  return std::move(out);
}

void export_interface(binnode* module, bool with_errors) {
  if (idcode(stdentry(Sym::Integer)) == 0) initidcodes();
  const std::string& base = source_base_name();
  const std::string found = findmodfile(base);
  const std::string output = modfname();
  const std::string text = interface_text(module, now(), with_errors);
  verbose("exporting module %s\n", base);

  const std::optional<std::string> old = read_file(found);
  if (!old) {
    verbose("old interface-file not found\n");
    finish_file(create_file(output), output, text);
    verbose("Interface-file %s created\n", output);
    return;
  }
  verbose("reading old interface-file %s\n", found);

  // The new interface waits in a file of its own until it is known whether it replaces the old.
  std::FILE* temporary = std::tmpfile();
  if (!temporary || std::fwrite(text.data(), 1, text.size(), temporary) != text.size()) {
    if (temporary) std::fclose(temporary);
    report(Diag::TemporaryFileFailed);
    return;
  }
  std::rewind(temporary);
  const std::string waiting = read_stream(temporary);
  std::fclose(temporary);

  const bool equal = body(waiting) == body(*old);
  const bool newer = used_module_newer(read_header(*old).stamp);
  if (equal) verbose("Interface has not changed\n");
  if (equal && !newer) {
    if (read_file(output)) return;
    verbose("writing interface-file to output-directory\n");
    finish_file(create_file(output), output, *old);
    return;
  }
  if (!equal) verbose("Interface has changed\n");
  finish_file(create_file(output), output, waiting);
  if (equal) {
    verbose("Timestamp: Interface-time updated\n");
  } else {
    verbose("Interface-file %s updated\n", output);
  }
}

}  // namespace korc
