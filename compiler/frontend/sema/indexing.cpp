// Indexed variables. A STRING is indexed through the run time, a static ARRAY by C indexing from 0
// (checked under option x), a DYNAMIC array through the element macros of the run-time header,
// and a subarray, whose indices hold `*` or ranges, through a view that the run time builds.
//
// The indices of v[i][j] arrive as one list, and are taken dimension by dimension: a run of
// dimensions of one kind of array is one access in C, whose element may be another array.
#include "compiler/frontend/sema/indexing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/auxiliaries.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/c_forms.h"
#include "compiler/frontend/sema/standard_routines.h"
#include "compiler/frontend/tree/dump.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

// From this many indices on, an element of a dynamic array is reached through its address.
constexpr size_t macro_indices = 4;

// The fallback type passes for INTEGER, so an index whose typing has already failed draws no
// second message.
bool is_integer(binnode* type) { return is_fallback(type) || is_standard(type, Sym::Integer); }

// A literal of a bound, or a reference to the named constant, as option r asks.
binnode* bound_node(binnode* bound, Bound which) {
  // The sign is taken off only to see what stands behind it: for -N the constant is N, while the
  // value below is still asked of the whole bound.
  const bool negated = binkind(bound) == Sym::UnaryMinus;
  binnode* constant = negated ? binright(bound) : bound;
  const bool is_literal =
      symhas(binkind(constant), attribute::literal) && symslot(binkind(constant)) == Slot::Value;
  const bool is_named = idkind(binid(constant)) == IdKind::Const;
  if (!is_literal && !is_named) {
    // A bound that is no constant counts as 0 after the message, so callers still get a node to
    // build with; as a non-zero lower bound it becomes null, which means nothing to subtract.
    report(Diag::BoundNotConstant, binpos(bound));
    return which == Bound::NonZeroLower ? nullptr : binnewvalue(0);
  }
  const std::int32_t value = binvalue(bound);
  if (which == Bound::NonZeroLower && value == 0) return nullptr;
  // For a bound -N with N = 5, option r gives the value -5; without it the result is a reference
  // to N under a new minus.
  if (is_literal || option.rename.on) return binnewvalue(value);
  binnode* reference = binnewid(Sym::cIdent, binid(constant));
  if (!negated) return reference;
  return binjoin(Sym::UnaryMinus, nullptr, reference);
}

// The dimensions of one array: the nested levels of the same kind, ARRAY or DYNAMIC.
std::vector<binnode*> levels_of(binnode* type) {
  // Outermost level first, and empty for anything but an array. The walk ends where the kind
  // changes: two ARRAY dimensions over a DYNAMIC array give two levels, and the DYNAMIC part is
  // left to the next run in Indexing::access.
  std::vector<binnode*> levels;
  binnode* level = bintype(type);
  const Sym kind = binkind(level);
  if (kind != Sym::Array && kind != Sym::Dynamic) return levels;
  for (; binkind(level) == kind; level = bintype(binright(level))) levels.push_back(level);
  return levels;
}

// A DYNAMIC type of that many dimensions over the element type.
binnode* dynamic_type(size_t dimensions, binnode* element) {
  // There must be at least one dimension, because the element type is hung under the innermost
  // level. The callers keep to this: a static array has a level, and a subarray keeps a dimension.
  binnode* type = nullptr;
  binnode* innermost = nullptr;
  for (size_t dimension = 0; dimension < dimensions; ++dimension) {
    binnode* level = binnew(Sym::Dynamic);
    if (innermost) {
      binappend(innermost, level);
    } else {
      type = level;
    }
    innermost = level;
  }
  binrlink(innermost, element);
  return type;
}

binnode* element_size(binnode* element) {
  // A set's size is written as the name s_SIZE; other elements get a sizeof of their type.
  if (typekind(element) == Sym::Set) return binnewsym(namelookup("s_SIZE"));
  binnode* size = binnew(Sym::Sizeof);
  binrlink(size, element);
  return size;
}

// One index as written.
struct Subscript {
  // Whole covers `*` and also a range that is open at both ends; a Range therefore has at least
  // one bound.
  enum Kind { Plain, Whole, Range } kind;
  binnode* value = nullptr;  // of a plain index
  binnode* lower = nullptr;  // of a range; null where it is open
  binnode* upper = nullptr;
  binnode* at = nullptr;  // where it was written

  // The digit tells the run time which values this dimension adds to the argument list: one for
  // '1', lower and upper for '2', the lower for '3', the upper for '4' and none for '0'. It must
  // agree with the order in which subarray() appends them.
  char pattern() const {
    if (kind == Plain) return '1';
    if (lower && upper) return '2';
    if (lower) return '3';
    return upper ? '4' : '0';
  }
};

// Types an index and checks it against the dimension: INTEGER for a dynamic array, the index
// type's base type for a static one (null).
binnode* typed_index(binnode* index, binnode* index_type) {
  // Null marks an open bound, whether it is absent or written as `*`.
  if (!index || binkind(index) == Sym::WholeDimension) return nullptr;
  const Typed typed = exprtype(index, Context::Value);
  if (index_type) {
    // Base types are compared, so an INTEGER index suits the index type 1..10 whatever its value.
    // Whether the value lies within the bounds is left to the call that adjusted_index makes under
    // option x.
    binnode* wanted = binbasetype(index_type);
    binnode* given = binbasetype(typed.type);
    if (!is_fallback(given) && !is_fallback(wanted) && !compatible(wanted, given))
      report(Diag::IndexType, binpos(typed.node));
  } else if (!is_integer(typed.type)) {
    report(Diag::IndexNotInteger, binpos(typed.node));
  }
  // Typing may have put another node in the index's place, so callers must go on with this one. It
  // is returned after a message too, which lets the access still be built.
  return typed.node;
}

Subscript subscript(binnode* index, binnode* index_type) {
  Subscript item{Subscript::Plain};
  item.at = index;
  if (binkind(index) == Sym::WholeDimension) {
    item.kind = Subscript::Whole;
  } else if (binkind(index) == Sym::Range) {
    item.lower = typed_index(binleft(index), index_type);
    item.upper = typed_index(binright(index), index_type);
    // With both ends open nothing is selected, and the dimension is treated just like `*`.
    item.kind = item.lower || item.upper ? Subscript::Range : Subscript::Whole;
  } else {
    item.value = typed_index(index, index_type);
  }
  return item;
}

// For the letter i, two indices give y_ixc2 when checked and y_inx2 when not; five give y_ixcn and
// y_inxn. One digit is enough because the count is below macro_indices there.
std::string macro_name(char letter, bool checked, size_t indices) {
  std::string name = {'y', '_', letter};
  name += checked ? "xc" : "nx";
  name += indices < macro_indices ? static_cast<char>('0' + indices) : 'n';
  return name;
}

// The access of all dimensions of a dynamic array: a macro, or from four on a routine.
binnode* dynamic_element(binnode* array, std::vector<binnode*> indices, binnode* element) {
  const AtPosition there(binpos(array));
  const std::string name = macro_name('i', option.index_checks.on, indices.size());
  // This uses the same limit as macro_name, so the form of the call and the name ending in n
  // change together. The n form takes the array's address, and its result has to be reinterpreted
  // as the element.
  const bool by_address = indices.size() >= macro_indices;
  indices.insert(indices.begin(), by_address ? binaddress(array) : array);
  binnode* access = binnew(Sym::cCall);
  binupsym(access, namelookup(name));
  binappend(access, binlist(Sym::Comma, indices));
  return by_address ? reinterpret(element, access) : access;
}

// One run of dimensions: the access to it, and the type that it leaves.
struct Step {
  binnode* node;
  binnode* type;
};

// Works through the indices of one designator, run by run. The node and type that one Step leaves
// are the array and type of the next, so the accesses nest from the inside out. The position
// serves the messages and nodes of a subarray; in_conversion_ silences the warning that a subarray
// changed its type.
class Indexing {
 public:
  Indexing(Position position, bool in_conversion)
      : position_(position), in_conversion_(in_conversion) {}

  Typed access(binnode* array, binnode* type, const std::vector<binnode*>& indices) {
    size_t next = 0;
    while (next < indices.size()) {
      // A failed type ends the walk quietly; the indices that remain are not typed.
      if (is_fallback(type)) return {array, type, ValueClass::Variable};
      const std::vector<binnode*> levels = levels_of(type);
      if (levels.empty()) {
        report(Diag::TooManyIndices, binpos(indices[next]));
        break;
      }
      const bool is_static = binkind(levels.front()) == Sym::Array;
      // For a static array of one dimension over a dynamic one of two, v[i, j, k] takes i in the
      // first round, then j and k in the second.
      const size_t taken = std::min(levels.size(), indices.size() - next);
      std::vector<Subscript> subscripts;
      for (size_t index = 0; index < taken; ++index)
        subscripts.push_back(
            subscript(indices[next + index], is_static ? binleft(levels[index]) : nullptr));
      next += taken;
      // Too few indices matter only for a dynamic array. A static one indexed in part is still a C
      // access, to an inner array, but the element access of a dynamic array needs an index for
      // every dimension, so m[i] on two dimensions must become a view.
      const bool is_subarray =
          std::ranges::any_of(subscripts,
                              [](const Subscript& s) { return s.kind != Subscript::Plain; }) ||
          (!is_static && taken < levels.size());
      Step step = !is_subarray ? is_static ? static_access(array, levels, subscripts)
                                           : dynamic_access(array, levels, subscripts)
                               : subarray(array, type, levels, subscripts, is_static);
      array = step.node;
      type = step.type;
      // The view cannot be indexed further in the same designator. The fallback type keeps later
      // uses of the result quiet.
      if (is_subarray && next < indices.size()) {
        report(Diag::IndexAfterStaticSubarray, binpos(indices[next]));
        return {array, standard.fallback, ValueClass::Variable};
      }
    }
    return {array, type, ValueClass::Variable};
  }

 private:
  static Step static_access(binnode* array, const std::vector<binnode*>& levels,
                            const std::vector<Subscript>& subscripts) {
    std::vector<binnode*> adjusted;
    // Every subscript is plain here, so each has a value. With the bounds 1..3 and 0..4, v[i, j]
    // becomes v[i - 1, j] when indices are not checked.
    for (size_t index = 0; index < subscripts.size(); ++index)
      adjusted.push_back(adjusted_index(subscripts[index].value, binleft(levels[index])));
    const AtPosition there(binpos(array));
    binnode* access = binjoin(Sym::Index, array, binlist(Sym::Comma, adjusted));
    // The type left is what lies below the last level used: after two indices of three, the array
    // of the third dimension.
    return {access, binright(levels[subscripts.size() - 1])};
  }

  static Step dynamic_access(binnode* array, const std::vector<binnode*>& levels,
                             const std::vector<Subscript>& subscripts) {
    std::vector<binnode*> values;
    for (const Subscript& item : subscripts) values.push_back(item.value);
    // All dimensions have been given by now, so the innermost level's element type is the type of
    // the access.
    binnode* element = binright(levels.back());
    return {dynamic_element(array, values, element), element};
  }

  // The type of the dimensions that a subarray keeps: where the single indices all come first, the
  // declared type that is left; otherwise a new one.
  static binnode* kept_type(binnode* type, const std::vector<binnode*>& levels,
                            const std::vector<char>& pattern, bool& is_declared) {
    // Pattern 100 keeps two dimensions, all those after the first index, so the result is the
    // declared type below the first level. Pattern 010 also keeps two, but not next to each other,
    // and needs a new type. Pattern 00 keeps everything and gives the type itself.
    size_t first_kept = 0;
    while (first_kept < pattern.size() && pattern[first_kept] == '1') ++first_kept;
    const size_t kept =
        static_cast<size_t>(std::ranges::count_if(pattern, [](char c) { return c != '1'; }));
    is_declared = kept == pattern.size() - first_kept;
    if (is_declared) return first_kept == 0 ? type : binright(levels[first_kept - 1]);
    return dynamic_type(kept, binright(levels.back()));
  }

  // Finds the type of the kept dimensions, then calls y_suba to fill an auxiliary view variable. A
  // static array is first given a dynamic descriptor by ystatcall, so that the rest is the same
  // for both kinds.
  Step subarray(binnode* array, binnode* type, const std::vector<binnode*>& levels,
                const std::vector<Subscript>& subscripts, bool is_static) {
    std::vector<char> pattern;
    for (const Subscript& item : subscripts) pattern.push_back(item.pattern());
    // Dimensions without an index are kept whole: m[i] on two dimensions has the pattern 10, as
    // m[i, *] has.
    pattern.resize(levels.size(), '0');

    binnode* result = nullptr;
    bool warn = is_static;
    if (is_static) {
      binnode* descriptor_type = dynstdtype(dynamic_type(levels.size(), binright(levels.back())));
      // The descriptor takes the array's place in the tree, so the variable must follow it. The
      // type passed is still the static one, from which the bounds are read.
      array = ystatcall(array, descriptor_type, type);
      const auto kept = std::ranges::count_if(pattern, [](char c) { return c != '1'; });
      result = dynamic_type(static_cast<size_t>(kept), binright(levels.back()));
    } else {
      bool is_declared = false;
      result = kept_type(type, levels, pattern, is_declared);
      warn = is_declared;
    }
    // A variable's type may carry its bounds; the view has none of its own.
    if (binkind(result) == Sym::cArry) result = idbin(binid(result));
    binnode* dynamic = dynstdtype(result);
    // There is something to warn of only if a standard type has replaced the result type. A
    // dynamic array whose kept dimensions needed a newly made type gives no warning.
    if (warn && dynamic != result && option.warnings.on && !in_conversion_)
      report(Diag::SubarrayConverted, position_, type_name(dynamic));
    if (option.dump.on) bindump(dynamic);

    while (!pattern.empty() && pattern.back() == '0') pattern.pop_back();
    if (pattern.empty()) return {array, dynamic};

    const AtPosition there(position_);
    const Name view = binlocalvar("sa", dynamic);
    std::vector<binnode*> arguments = {binaddress(array), binaddress(binnewsym(view)),
                                       binnewtext(std::string(pattern.begin(), pattern.end()))};
    // Values follow in the order of the pattern, lower before upper. On three dimensions, a[i,
    // 2..5, *] passes the addresses of a and of the view, then "12", i, 2 and 5.
    for (const Subscript& item : subscripts) {
      if (item.value) arguments.push_back(item.value);
      if (item.lower) arguments.push_back(item.lower);
      if (item.upper) arguments.push_back(item.upper);
    }
    binnode* call = binnew(Sym::cCall);
    binupsym(call, namelookup("y_suba"));
    binappend(call, binlist(Sym::Comma, arguments));
    return {reinterpret(dynamic, call), dynamic};
  }

  Position position_;
  bool in_conversion_;
};

// s[i]: a character of a STRING, counted from 1.
Typed string_access(binnode* string, const std::vector<binnode*>& indices) {
  binnode* character = stdtype(Sym::Char);
  binnode* index = indices.front();
  // A string has no subarrays: `*` and ranges are refused before anything is typed.
  if (binkind(index) == Sym::WholeDimension || binkind(index) == Sym::Range) {
    report(Diag::IndexNotInteger, binpos(index));
    return {string, standard.fallback, ValueClass::Variable};
  }
  index = typed_index(index, nullptr);
  if (indices.size() > 1) report(Diag::TooManyIndices, binpos(indices[1]));
  const AtPosition there(binpos(string));
  if (!option.index_checks.on)
    return {bincall("s_inxn", {string, index}), character, ValueClass::Variable};
  // The checked routine takes the string's address and its result is dereferenced, whereas s_inxn
  // above takes the string and stands for the character directly. Neither index is shifted here.
  binnode* checked = bincall("s_ixcn", {binaddress(string), index});
  return {binjoin(Sym::Caret, checked, nullptr), character, ValueClass::Variable};
}

// Whether the type is that of another module, which does not show its structure.
bool is_opaque(binnode* type) {
  const idrec* entry = binid(type);
  return idkind(entry) == IdKind::Type && idflag(entry, IdFlag::Imported) &&
         !idflag(entry, IdFlag::GlobalStructure);
}

// The function whose result variable a name can stand for here.
bool is_open_function(const idrec* entry) {
  if (idkind(entry) != IdKind::Function) return false;
  // Outer blocks count as well, so a routine nested in a function can index that function's
  // result.
  for (const blkrec* block = current_block(); block; block = block->outer)
    if (block->function == entry) return true;
  return false;
}

}  // namespace

// The index of a static array as C counts it, from 0.
binnode* adjusted_index(binnode* index, binnode* index_type) {
  const AtPosition there(binpos(index));
  // The check gets the index as written together with both bounds, for 1..10 as a_ixch(i, 1, 10),
  // so nothing is subtracted here; a bound that cannot be told is passed as 0.
  if (option.index_checks.on) {
    binnode* lower = boundexpr(index_type, Bound::Lower);
    binnode* upper = boundexpr(index_type, Bound::Upper);
    return bincall("a_ixch",
                   {index, lower ? lower : binnewvalue(0), upper ? upper : binnewvalue(0)});
  }
  // For 1..10 the index becomes i - 1. For 0..9, CHAR, BOOLEAN and enumerations there is no
  // non-zero lower bound, and the index stays as it is.
  binnode* lower = boundexpr(index_type, Bound::NonZeroLower);
  return lower ? binjoin(Sym::Minus, index, lower) : index;
}

// Null means either that the type has no bounds to give or, for NonZeroLower, that the lower bound
// is 0. An enumeration of three constants has the bounds 0 and 2.
binnode* boundexpr(binnode* index_type, Bound which) {
  binnode* type = bintype(index_type);
  std::int32_t upper = 0;
  switch (typekind(type)) {
    case Sym::Char: upper = 255; break;
    case Sym::Boolean: upper = 1; break;
    case Sym::LeftParen: upper = static_cast<std::int32_t>(ordcount(type) - 1); break;
    case Sym::Range:
      return bound_node(which == Bound::Upper ? binright(type) : binleft(type), which);
    default: return nullptr;
  }
  if (which == Bound::Upper) return binnewvalue(upper);
  return which == Bound::Lower ? binnewvalue(0) : nullptr;
}

// Gives the standard vector or matrix type that has the same structure, or else the type itself. A
// caller can therefore compare the result with its argument to see whether the type changed.
binnode* dynstdtype(binnode* type) {
  if (typekind(type) != Sym::Dynamic) return type;
  for (const Sym vector : {Sym::Rvector, Sym::Cvector, Sym::Ivector, Sym::Civector, Sym::Rmatrix,
                           Sym::Cmatrix, Sym::Imatrix, Sym::Cimatrix})
    if (is_standard(type, vector)) return type;
  struct Equivalent {
    Sym element, vector, matrix;
  };
  static constexpr Equivalent equivalents[] = {
      {Sym::Real, Sym::Rvector, Sym::Rmatrix},
      {Sym::Interval, Sym::Ivector, Sym::Imatrix},
      {Sym::Complex, Sym::Cvector, Sym::Cmatrix},
      {Sym::Cinterval, Sym::Civector, Sym::Cimatrix},
  };
  binnode* element = binright(bintype(type));
  for (const Equivalent& row : equivalents) {
    // A dynamic array of REAL becomes the real vector, and one whose element is that standard
    // vector becomes the real matrix. Two levels written out over REAL are not caught here, but by
    // the test of the inner element below.
    if (is_standard(element, row.vector)) return stdtype(row.matrix);
    if (is_standard(element, row.element)) return stdtype(row.vector);
  }
  if (typekind(element) == Sym::Dynamic) {
    binnode* inner = binright(bintype(element));
    if (typekind(inner) != Sym::Dynamic) {
      for (const Equivalent& row : equivalents)
        if (is_standard(inner, row.element)) return stdtype(row.matrix);
    }
  }
  return type;
}

binnode* ystatcall(binnode* array, binnode* dynamic, binnode* array_type) {
  const AtPosition there(binpos(array));
  binnode* descriptor = binjoin(Sym::Caret, nullptr, nullptr);
  // The empty descriptor is put in the array's place first, while the array still hangs there;
  // only then can the array become an argument of the call, which is hung into the descriptor at
  // the end.
  binreplace(array, descriptor);
  const std::vector<binnode*> levels = levels_of(array_type);
  const Name view = binlocalvar("dy", dynamic);
  std::vector<binnode*> arguments = {
      binaddress(binnewsym(view)), array,
      element_size(levels.empty() ? standard.fallback : binright(levels.back())),
      binnewvalue(static_cast<std::int32_t>(levels.size()))};
  // Each dimension adds exactly two arguments, with 0 for a bound that cannot be told, to match
  // the count passed before them. Bounds 1..3 and 0..4 give 2, 1, 3, 0, 4 after the element size.
  for (binnode* level : levels) {
    binnode* lower = boundexpr(binleft(level), Bound::Lower);
    binnode* upper = boundexpr(binleft(level), Bound::Upper);
    arguments.push_back(lower ? lower : binnewvalue(0));
    arguments.push_back(upper ? upper : binnewvalue(0));
  }
  binnode* call = binnew(Sym::cCall);
  binupsym(call, namelookup("y_stat"));
  binappend(call, binlist(Sym::Comma, arguments));
  binlside(descriptor, cast(pointer_to(dynamic), call));
  return descriptor;
}

Typed indextype(binnode* designator, Context context) {
  check_stack();
  const Position position = binpos(designator);
  const AtPosition there(position);
  // The array within a statement is a value, not a call of its own. A target stays one, so that a
  // function's name can stand for its result.
  const Context array_context = context == Context::Statement ? Context::Value : context;
  if (binkind(designator) == Sym::cArry) {
    idrec* entry = binid(designator);
    if (!is_variable(entry) && !(context == Context::Target && is_open_function(entry))) {
      // An entry of unknown kind gets no message here; the result has the fallback type either
      // way.
      if (idkind(entry) != IdKind::Unknown) report(Diag::IndexedNonVariable, position);
      return {designator, standard.fallback, ValueClass::Nothing};
    }
    binnode* name = binnewid(Sym::cIdent, entry);
    binnode* index = binnew(Sym::Index);
    // The name with its indices is rebuilt as an index node, with the name at the left and the
    // indices at the right, so both written forms go the same way from here. The new node must be
    // in the tree before the old one gives up its indices.
    binreplace(designator, index);
    binlside(index, name);
    binappend(index, binright(designator));
    designator = index;
  }
  const Typed array = exprtype(binleft(designator), array_context);
  if (is_fallback(array.type)) return {designator, array.type, ValueClass::Variable};
  if (is_opaque(array.type)) {
    report(Diag::OpaqueType, position, type_name(array.type));
    return {designator, standard.fallback, ValueClass::Variable};
  }
  if (array.value_class != ValueClass::Variable) {
    report(Diag::NotAVariable, position);
    return {designator, standard.fallback, ValueClass::Variable};
  }
  const Sym kind = typekind(array.type);
  if (kind != Sym::Array && kind != Sym::Dynamic && kind != Sym::String) {
    report(Diag::NotAnArray, position);
    return {designator, array.type, ValueClass::Variable};
  }
  const std::vector<binnode*> indices = binelements(Sym::Comma, binright(designator));
  // Empty brackets are reported, and the array itself then stands for the designator with its own
  // type.
  if (indices.empty()) {
    report(Diag::IndexMissing, position);
    binreplace(designator, array.node);
    return {array.node, array.type, ValueClass::Variable};
  }
  const Typed typed = kind == Sym::String ? string_access(array.node, indices)
                                          : Indexing(position, typing_conversion_argument())
                                                .access(array.node, array.type, indices);
  // Typing the array may have replaced its node, so the access was built on array.node. It takes
  // the designator's place only now, and after an error this may be the bare array or the access
  // built so far.
  binreplace(designator, typed.node);
  return typed;
}

}  // namespace korc
