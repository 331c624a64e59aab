// The standard environment: the outermost block, with the predeclared types, constants, files and
// functions, each under the C name that the run-time header gives it.
#include "compiler/frontend/scope/standard.h"

#include <array>
#include <string_view>

#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// The entry of each predeclared name, by its code.
std::array<idrec*, attribute::symbols.size()> entries = {};

idrec* declare(Sym code, IdKind kind, std::string_view c_name) {
  idrec* entry = idinsertcur(nameof(code), kind);
  entry->csym = namelookup(c_name);
  entries[static_cast<size_t>(code)] = entry;
  return entry;
}

// A fresh node that names a predeclared type, as a declaration in the source would.
binnode* named(Sym code) { return binnewid(code, stdentry(code)); }

// A type is named by a node of its own code. A scalar type is that node itself.
void declare_type(Sym code, std::string_view c_name, binnode* structure = nullptr) {
  idrec* entry = declare(code, IdKind::Type, c_name);
  entry->bin = binnewid(code, entry);
  entry->type = structure ? structure : entry->bin;
}

// RECORD first, second: type END
binnode* record(Sym first, Sym second, Sym type) {
  binnode* section = binnewsym(nameof(first));
  binappend(binappend(section, binnewsym(nameof(second))), named(type));
  binnode* node = binnew(Sym::Record);
  binlside(node, section);
  return node;
}

// DYNAMIC ARRAY [*] OF element
binnode* dynamic(Sym element) {
  binnode* node = binnew(Sym::Dynamic);
  binappend(node, named(element));
  return node;
}

binnode* file_of_char() {
  binnode* node = binnew(Sym::File);
  binappend(node, named(Sym::Char));
  return node;
}

void declare_constant(Sym code, Sym type, binnode* value, std::string_view c_name) {
  idrec* entry = declare(code, IdKind::Const, c_name);
  entry->type = stdtype(type);
  entry->value = entry->bin = value;
}

void declare_file(Sym code, std::string_view c_name) {
  idrec* entry = declare(code, IdKind::Var, c_name);
  entry->type = stdtype(Sym::Text);
  entry->bin = binnewid(Sym::cIdlist, entry);
}

// A function of one INTEGER value parameter.
void declare_function(Sym code, Sym result, std::string_view c_name) {
  idrec* entry = declare(code, IdKind::Function, c_name);
  entry->type = stdtype(result);
  entry->parlist = binnewid(Sym::cIdlist, stdentry(Sym::Integer));
  entry->bin = binnewid(code, entry);
}

}  // namespace

void stdenvinit() {
  blkenter();
  standard.fallback = binnew(Sym::Type);
  standard.no_type = binnew(Sym::Nil);
  standard.nil_type = binnew(Sym::Caret);
  binrlink(standard.nil_type, standard.fallback);

  declare_type(Sym::Integer, "a_intg");
  declare_type(Sym::Real, "a_real");
  declare_type(Sym::Boolean, "a_bool");
  declare_type(Sym::Char, "a_char");
  declare_type(Sym::String, "s_trng");
  declare_type(Sym::Text, "f_text", file_of_char());
  declare_type(Sym::Dotprecision, "d_otpr");
  declare_type(Sym::Complex, "a_cmpx", record(Sym::Re, Sym::Im, Sym::Real));
  declare_type(Sym::Interval, "a_intv", record(Sym::Inf, Sym::Sup, Sym::Real));
  declare_type(Sym::Cinterval, "a_cinv", record(Sym::Re, Sym::Im, Sym::Interval));
  declare_type(Sym::Rvector, "a_rvty", dynamic(Sym::Real));
  declare_type(Sym::Cvector, "a_cvty", dynamic(Sym::Complex));
  declare_type(Sym::Ivector, "a_ivty", dynamic(Sym::Interval));
  declare_type(Sym::Civector, "a_civt", dynamic(Sym::Cinterval));
  declare_type(Sym::Rmatrix, "a_rmty", dynamic(Sym::Rvector));
  declare_type(Sym::Cmatrix, "a_cmty", dynamic(Sym::Cvector));
  declare_type(Sym::Imatrix, "a_imty", dynamic(Sym::Ivector));
  declare_type(Sym::Cimatrix, "a_cimt", dynamic(Sym::Civector));

  declare_constant(Sym::True, Sym::Boolean, binnewvalue(1, Sym::cBcon), "a_true");
  declare_constant(Sym::False, Sym::Boolean, binnewvalue(0, Sym::cBcon), "a_flse");
  declare_constant(Sym::Maxint, Sym::Integer, binnewvalue(0x7FFF), "a_imax");
  declare_file(Sym::Input, "f_inpu");
  declare_file(Sym::Output, "f_outp");
  declare_function(Sym::Chr, Sym::Char, "a_chr_");
  declare_function(Sym::Odd, Sym::Boolean, "a_odd_");
}

idrec* stdentry(Sym code) { return entries[static_cast<size_t>(code)]; }

binnode* stdtype(Sym code) {
  idrec* entry = stdentry(code);
  return idkind(entry) == IdKind::Type ? entry->bin : nullptr;
}

}  // namespace korc
