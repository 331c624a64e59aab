/*
 * Turns a typed tree into C text by recursion: c_text picks a form by the kind of the node and
 * builds it from the texts of its operands. Comma lists go through arguments, and the types in
 * casts and sizeof through type_text, which follows pointers down to a name. Nothing is kept
 * between calls, and the tree is read without being changed, so a test may render the same node
 * repeatedly.
 */
#include "tests/compiler/frontend/sema/c_text.h"

#include "compiler/frontend/tree/edit.h"
#include "compiler/frontend/tree/entries.h"

namespace test {
namespace {

using korc::binnode;
using korc::Sym;

std::string arguments(const binnode* list) {
  std::string text;
  for (const binnode* argument : korc::binelements(Sym::Comma, const_cast<binnode*>(list)))
    text += (text.empty() ? "" : ", ") + c_text(argument);
  return text;
}

// A pointer node holds its target on the right, so the recursion writes the target first and adds
// one star per level: a pointer to f_text gives "f_text*".
std::string type_text(const binnode* type) {
  if (korc::binkind(type) == Sym::Caret) return type_text(korc::binright(type)) + "*";
  if (korc::binkind(type) == Sym::cCsymbol) return korc::nametext(korc::binsym(type));
  return korc::nametext(korc::idname(korc::binid(type)));
}

}  // namespace

std::string c_text(const binnode* node) {
  switch (korc::binkind(node)) {
    case Sym::cIcon: return std::to_string(node->value);
    case Sym::cRcon: return korc::bincharp(node);
    case Sym::cScon: return '"' + korc::bincharp(node) + '"';
    case Sym::cCcon: return "'" + std::string(1, static_cast<char>(node->value)) + "'";
    case Sym::cRout:
      return korc::nametext(korc::idname(node->entry)) + "(" + arguments(node->right) + ")";
    case Sym::NewObject: return "new " + c_text(node->right);
    case Sym::DisposeObject: return "dispose " + c_text(node->right);
    case Sym::Assign: return c_text(node->left) + " = " + c_text(node->right);
    case Sym::cCsymbol: return korc::nametext(korc::binsym(node));
    case Sym::cCall: return korc::nametext(korc::binsym(node)) + "(" + arguments(node->right) + ")";
    case Sym::Index: {
      std::string text = c_text(node->left);
      for (const binnode* index : korc::binelements(Sym::Comma, node->right))
        text += "[" + c_text(index) + "]";
      return text;
    }
    case Sym::Dot: return c_text(node->left) + "." + c_text(node->right);
    case Sym::Caret: return "*" + c_text(node->left);
    // The operand may hang on either side; the right one wins if present.
    case Sym::Address: return "&" + c_text(node->right ? node->right : node->left);
    case Sym::RightParen: return "(" + type_text(node->left) + ")" + c_text(node->right);
    case Sym::Plus: return "(" + c_text(node->left) + " + " + c_text(node->right) + ")";
    case Sym::Minus: return "(" + c_text(node->left) + " - " + c_text(node->right) + ")";
    case Sym::Sizeof: return "sizeof(" + type_text(node->right) + ")";
    default:
      // Kinds without a case show the name of their entry. Without an entry, the "?" makes an
      // unexpected kind visible in a failed comparison.
      if (const korc::idrec* entry = korc::binid(node)) return korc::nametext(entry->name);
      return "?" + std::string(korc::symname(korc::binkind(node)));
  }
}

}  // namespace test
