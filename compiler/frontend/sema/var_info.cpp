// The variables of #-expressions. A vector or matrix there is reached element by element: each
// open dimension (`*`, a range, or a dimension left out at the end) becomes a placeholder that the
// dot-expression compiler names as its loop counter, an offset from the lower bound.
#include "compiler/frontend/sema/var_info.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/sema/c_forms.h"
#include "compiler/frontend/sema/expressions.h"
#include "compiler/frontend/sema/indexing.h"
#include "compiler/frontend/tree/edit.h"

namespace korc {
namespace {

constexpr size_t macro_indices = 4;

constexpr std::array element_types = {Sym::Dotprecision, Sym::Integer, Sym::Real,
                                      Sym::Interval,     Sym::Complex, Sym::Cinterval};
constexpr std::array vector_types = {Sym::Rvector, Sym::Cvector, Sym::Ivector, Sym::Civector,
                                     Sym::Rmatrix, Sym::Cmatrix, Sym::Imatrix, Sym::Cimatrix};

bool is_array(binnode* type) {
  const Sym kind = typekind(type);
  return kind == Sym::Array || kind == Sym::Dynamic;
}

bool is_vector_type(binnode* type) {
  return std::ranges::any_of(vector_types, [&](Sym code) { return is_standard(type, code); });
}

idrec* scalar_entry(binnode* type) {
  for (const Sym code : element_types)
    if (is_standard(type, code)) return stdentry(code);
  return nullptr;
}

// The element type after all dimensions of all arrays.
binnode* innermost_element(binnode* type) {
  while (is_array(type)) type = binright(bintype(type));
  return type;
}

std::vector<binnode*> levels_of(binnode* type) {
  std::vector<binnode*> levels;
  binnode* level = bintype(type);
  const Sym kind = binkind(level);
  for (; binkind(level) == kind && is_array(level); level = bintype(binright(level)))
    levels.push_back(level);
  return levels;
}

bool is_open(const binnode* index) {
  return binkind(index) == Sym::WholeDimension || binkind(index) == Sym::Range;
}

// The bound of a range given as an expression, or null where it is `*`.
binnode* given_bound(binnode* bound) {
  return bound && binkind(bound) != Sym::WholeDimension ? bound : nullptr;
}

// array.fd[dimension].lbound or .ubound: a bound from the descriptor, dimensions from 0.
binnode* descriptor_bound(binnode* array, size_t dimension, bool upper) {
  binnode* fields = binselect(bincopy(array), namelookup("fd"));
  binnode* entry = binjoin(Sym::Index, fields, binnewvalue(static_cast<std::int32_t>(dimension)));
  return binselect(entry, namelookup(upper ? "ubound" : "lbound"));
}

binnode* typed_value(binnode* index, bool is_static, binnode* index_type) {
  const Typed typed = exprtype(index, Context::Value);
  binnode* given = binbasetype(typed.type);
  if (is_fallback(given)) return typed.node;
  if (!is_static && !is_standard(given, Sym::Integer)) {
    report(Diag::IndexNotInteger, binpos(typed.node));
  } else if (is_static && !compatible(binbasetype(index_type), given)) {
    report(Diag::IndexType, binpos(typed.node));
  }
  return typed.node;
}

class Describer {
 public:
  explicit Describer(VarInfo& info) : info_(info) {}

  // One run of dimensions of one kind; the indices are as many as it has.
  binnode* segment(binnode* array, const std::vector<binnode*>& levels,
                   const std::vector<binnode*>& indices) {
    const bool is_static = binkind(levels.front()) == Sym::Array;
    const auto open = static_cast<size_t>(std::ranges::count_if(indices, is_open));
    const size_t plain = indices.size() - open;
    const bool bounded_range = std::ranges::any_of(indices, [](binnode* index) {
      return binkind(index) == Sym::Range &&
             (given_bound(binleft(index)) || given_bound(binright(index)));
    });
    // Offsets serve as indices of their own when they are at least as many as the plain indices.
    const bool offsets = !is_static && open >= plain && !bounded_range;

    std::vector<binnode*> values;
    for (size_t dimension = 0; dimension < indices.size(); ++dimension) {
      binnode* index = indices[dimension];
      binnode* index_type = is_static ? binleft(levels[dimension]) : nullptr;
      if (!is_open(index)) {
        binnode* value = typed_value(index, is_static, index_type);
        if (is_static) {
          value = adjusted_index(value, index_type);
        } else if (offsets) {
          value = binjoin(Sym::Minus, value, descriptor_bound(array, dimension, false));
        }
        values.push_back(value);
        continue;
      }
      values.push_back(open_dimension(array, index, dimension, index_type, offsets));
    }

    const AtPosition there(binpos(array));
    if (is_static) return binjoin(Sym::Index, array, binlist(Sym::Comma, values));
    std::string name = {'y', '_', offsets ? 'y' : 'i'};
    name += option.index_checks.on && plain > 0 ? "xc" : "nx";
    const bool by_address = values.size() >= macro_indices;
    name += by_address ? 'n' : static_cast<char>('0' + values.size());
    values.insert(values.begin(), by_address ? binaddress(array) : array);
    binnode* call = binnew(Sym::cCall);
    binupsym(call, namelookup(name));
    binappend(call, binlist(Sym::Comma, values));
    if (!by_address) return call;
    binnode* element = info_.basetype ? idbin(info_.basetype) : binright(levels.back());
    return reinterpret(element, call);
  }

 private:
  // An open dimension: its placeholder, and its bounds in the info.
  binnode* open_dimension(binnode* array, binnode* index, size_t dimension, binnode* index_type,
                          bool offsets) {
    const AtPosition there(binpos(index));
    // The dot-expression compiler renames the placeholder; C would refuse this name.
    binnode* placeholder = binnewsym(namelookup(info_.rowptr ? "$column" : "$row"));
    if (!info_.rowptr) {
      info_.rowptr = placeholder;
    } else if (!info_.colptr) {
      info_.colptr = placeholder;
    } else {
      report(Diag::TooManyWholeDimensions, binpos(index));
    }
    binnode* lower_given = binkind(index) == Sym::Range ? given_bound(binleft(index)) : nullptr;
    binnode* upper_given = binkind(index) == Sym::Range ? given_bound(binright(index)) : nullptr;
    if (lower_given) lower_given = typed_value(lower_given, index_type != nullptr, index_type);
    if (upper_given) upper_given = typed_value(upper_given, index_type != nullptr, index_type);
    binnode* lower = lower_given  ? lower_given
                     : index_type ? boundexpr(index_type, Bound::Lower)
                                  : descriptor_bound(array, dimension, false);
    binnode* upper = upper_given  ? upper_given
                     : index_type ? boundexpr(index_type, Bound::Upper)
                                  : descriptor_bound(array, dimension, true);
    if (!lower) lower = binnewvalue(0);
    if (!upper) upper = binnewvalue(0);
    if (info_.numdim == 0) {
      info_.rowlb = lower;
      info_.rowub = upper;
    } else if (info_.numdim == 1) {
      info_.collb = lower;
      info_.colub = upper;
    }
    ++info_.numdim;

    if (offsets) return placeholder;
    if (index_type) {
      // The offset counts from the lower bound of the dimension, which C counts from 0.
      if (!lower_given) return placeholder;
      return adjusted_index(binjoin(Sym::Plus, placeholder, bincopy(lower)), index_type);
    }
    return binjoin(Sym::Plus, placeholder, bincopy(lower));
  }

  VarInfo& info_;
};

// Whether the indices, after the plain ones that lead, leave a whole predeclared vector or matrix.
bool is_original(binnode* type, const std::vector<binnode*>& indices) {
  size_t next = 0;
  while (next < indices.size() && !is_open(indices[next])) {
    std::vector<binnode*> levels = levels_of(type);
    if (levels.empty()) return false;
    size_t taken = 0;
    while (taken < levels.size() && next < indices.size() && !is_open(indices[next])) {
      ++taken;
      ++next;
    }
    type = binright(levels[taken - 1]);
  }
  for (size_t index = next; index < indices.size(); ++index) {
    binnode* open = indices[index];
    if (!is_open(open)) return false;
    if (binkind(open) == Sym::Range && (given_bound(binleft(open)) || given_bound(binright(open))))
      return false;
  }
  return is_vector_type(type);
}

// The indices of a designator, split by the array types they index from the outside in: an
// array type of several dimensions takes as many. Dimensions left out at the end are open.
struct Segments {
  std::vector<std::vector<binnode*>> indices;
  std::vector<std::vector<binnode*>> levels;
};

Segments split_indices(binnode* type, const std::vector<binnode*>& indices) {
  Segments segments;
  size_t next = 0;
  while (is_array(type)) {
    std::vector<binnode*> levels = levels_of(type);
    std::vector<binnode*> taken;
    for (size_t dimension = 0; dimension < levels.size(); ++dimension) {
      if (next < indices.size()) {
        taken.push_back(indices[next++]);
      } else {
        taken.push_back(binnew(Sym::WholeDimension));
      }
    }
    type = binright(levels.back());
    segments.indices.push_back(std::move(taken));
    segments.levels.push_back(std::move(levels));
    if (next >= indices.size()) break;
  }
  if (next < indices.size()) report(Diag::TooManyIndices, binpos(indices[next]));
  return segments;
}

}  // namespace

VarInfo newvarinfo(binnode* designator) {
  check_stack();
  VarInfo info;
  const AtPosition there(binpos(designator));
  if (binkind(designator) == Sym::cArry) {
    binnode* name = binnewid(Sym::cIdent, binid(designator));
    binnode* index = binnew(Sym::Index);
    binreplace(designator, index);
    binlside(index, name);
    binappend(index, binright(designator));
    designator = index;
  }
  Typed array{};
  if (binkind(designator) == Sym::Index) {
    array = exprtype(binleft(designator), Context::Value);
  } else {
    array = exprtype(designator, Context::Value);
    if (!is_array(array.type)) {
      info.basetype = scalar_entry(array.type);
      info.variable = array.node;
      return info;
    }
    binnode* index = binnew(Sym::Index);
    binreplace(array.node, index);
    binlside(index, array.node);
    designator = index;
  }

  std::vector<binnode*> indices = binelements(Sym::Comma, binright(designator));
  info.basetype = scalar_entry(innermost_element(array.type));
  if (indices.empty() && !is_array(array.type)) {
    binreplace(designator, array.node);
    info.variable = array.node;
    return info;
  }

  const Segments segments = split_indices(array.type, indices);
  std::vector<binnode*> all;
  for (const auto& taken : segments.indices) all.insert(all.end(), taken.begin(), taken.end());
  info.original = is_original(array.type, all);

  Describer describer(info);
  binnode* element = array.node;
  for (size_t segment = 0; segment < segments.indices.size(); ++segment)
    element = describer.segment(element, segments.levels[segment], segments.indices[segment]);
  binreplace(designator, element);
  info.variable = element;
  return info;
}

}  // namespace korc
