// The parser of record types.
#include <unordered_set>
#include <vector>

#include "compiler/frontend/parse/constants.h"
#include "compiler/frontend/parse/denoters.h"
#include "compiler/frontend/parse/recovery.h"
#include "compiler/frontend/scope/c_names.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// A record while it is parsed. The fields of all its variants share one set of names.
struct OpenRecord {
  DeclarationPart& part;
  std::unordered_set<Name> names = {};
  int variant_depth = 0;  // of the field list being parsed: 0 in the record's fixed part
};

// Variants lie on top of one another, so no field of one can have storage that is set up on
// entry and released on exit: another variant would overwrite its pointer. A DYNAMIC field is
// refused in every record already.
void variant_field_check(const OpenRecord& record, binnode* type) {
  if (record.variant_depth == 0 || typekind(type) == Sym::Dynamic) return;
  if (is_managed(type) || has_managed_parts(type)) report(Diag::ManagedVariantField, binpos(type));
}

binnode* fieldlist(OpenRecord& record);

bool at_list_end() { return at(Sym::End, Sym::RightParen) || teststop(); }

void field_separator() {
  if (!accept(Sym::Semicolon) && !at_list_end()) report(Diag::FieldNotTerminated);
}

binnode* new_field(OpenRecord& record, Name name) {
  if (!record.names.insert(name).second) report(Diag::FieldRedeclared);
  if (!c_knows(name)) return binnewsym(name);
  idrec* entry = idnew(name, IdKind::Var);  // which gives it a C name of its own
  entry->module = Name::None;
  entry->bin = binnewid(Sym::cIdlist, entry);
  return entry->bin;
}

// section = identifier { "," identifier } ":" typedenoter
binnode* section(OpenRecord& record) {
  binnode* first = new_field(record, lookahead.name);
  binnode* last = first;
  for (nextsym(); accept(Sym::Comma) && expectid(); nextsym())
    last = binappend(last, new_field(record, lookahead.name));
  require(Sym::Colon);
  binnode* type = binappend(last, compcheck(typedenoter(record.part)));
  variant_field_check(record, type);
  return first;
}

// C has no empty structs.
binnode* filler_section() {
  binnode* field = binnewsym(namelookup("st_000"));
  binappend(field, binnewid(Sym::Char, stdentry(Sym::Char)));
  return field;
}

binnode* tag_type(Name name, Position undeclared_at) {
  idrec* entry = typelookup(name);
  if (!entry) {
    report(Diag::TagTypeUndeclared, undeclared_at, nametext(name));
    return bad_type();
  }
  binnode* type = binnewid(namecode(name), entry);
  ordinalcheck(type, current_position);
  return is_ordinal(type) ? type : bad_type();
}

// tag = [ identifier ":" ] identifier
// A tag field is added to the sections. The result is the type.
binnode* tag(OpenRecord& record, std::vector<binnode*>& sections) {
  if (!expectid()) return bad_type();
  const Name first = lookahead.name;
  const Position position = current_position;
  nextsym();
  if (!accept(Sym::Colon)) {
    const AtPosition there(position);
    return tag_type(first, {.line = 0, .column = 0});
  }
  if (!expectid()) return bad_type();
  binnode* type = tag_type(lookahead.name, current_position);
  nextsym();
  const AtPosition there(position);
  return binappend(sections.emplace_back(new_field(record, first)), type);
}

// variantlabels = constant { ( "," | ".." ) constant }
// All variants lie on top of one another whatever the tag, so the labels are only checked.
void variantlabels(binnode* type) {
  do {
    binnode* label = constant();
    if (!same_base_type(constant_type(label), type)) report(Diag::VariantLabelType, binpos(label));
  } while (accept(Sym::Comma) || accept(Sym::Range));
}

// variant = ( variantlabels ":" | ELSE [ ":" ] ) "(" fieldlist ")"
binnode* variant(OpenRecord& record, binnode* type) {
  binnode* node = binnew(at(Sym::Else) ? Sym::Else : Sym::Colon);
  if (accept(Sym::Else)) {
    accept(Sym::Colon);
  } else {
    variantlabels(type);
    require(Sym::Colon);
  }
  binlside(node, binnewsym(unique_name("st")));
  require(Sym::LeftParen);
  ++record.variant_depth;
  binnode* fields = fieldlist(record);
  --record.variant_depth;
  binappend(node, binright(fields) ? fields : binleft(fields));
  require(Sym::RightParen);
  return node;
}

// variant_part = CASE tag OF variant { ";" variant } [ ";" ]
binnode* variant_part(OpenRecord& record, std::vector<binnode*>& sections) {
  binnode* node = take();
  binlside(node, binnewsym(unique_name("un")));
  binnode* type = tag(record, sections);
  require(Sym::Of);
  std::vector<binnode*> variants;
  do {
    if (at(Sym::Semicolon, Sym::End)) {
      report(Diag::EmptyVariant);
    } else {
      variants.push_back(variant(record, type));
    }
    field_separator();
  } while (!at_list_end());
  binappend(node, binlist(Sym::Semicolon, variants));
  return node;
}

// fieldlist = { section ";" } [ section | variant_part ]
binnode* fieldlist(OpenRecord& record) {
  check_stack();
  binnode* node = binnew(Sym::Record);
  std::vector<binnode*> sections;
  for (; idsym(); field_separator()) sections.push_back(section(record));
  if (at(Sym::Case)) {
    binappend(node, variant_part(record, sections));
  } else if (sections.empty()) {
    sections.push_back(filler_section());
  }
  binlside(node, binlist(Sym::Semicolon, sections));
  return node;
}

}  // namespace

// recordtype = RECORD fieldlist END
binnode* recordtype(DeclarationPart& part) {
  const Position position = current_position;
  nextsym();
  OpenRecord record{part};
  binnode* node = fieldlist(record);
  binuppos(node, position);
  require(Sym::End);
  return node;
}

}  // namespace korc
