// The storage of dynamic arrays: allocating, copying and releasing their elements.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/data/descriptor.h"

namespace rts {
namespace {

enum class Contents { Zeros, Any };

// Makes the array the owner of new elements. After a trap it has none, and the result is false.
bool allocate(y_desc& array, Contents contents) {
  array.view = array.temporary = false;
  array.array = nullptr;
  std::ptrdiff_t size = 0;
  if (lay_out(array) && !__builtin_mul_overflow(array.count, array.element_size, &size)) {
    size = std::max<std::ptrdiff_t>(size, 1);  // so that null always means failure
    array.array = contents == Contents::Zeros ? std::calloc(size, 1) : std::malloc(size);
  }
  if (array.array) return true;
  array.count = 0;
  raise(Trap::Allocation, {Message::NoRoomForArray});
  return false;
}

void release(y_desc& array) {
  if (array.array && !array.view) std::free(array.array);
  array.array = nullptr;
}

void copy_descriptor(y_desc& target, const y_desc& source) {
  std::memcpy(&target, &source, offsetof(y_desc, fd) + source.dimensions * sizeof(y_bnds));
}

// The number of elements from the first of an array that is not empty to its last, gaps included.
std::size_t reach(const y_desc& array) {
  std::size_t last = 0;
  for (int k = 0; k < array.dimensions; ++k) last += (extent(array.fd[k]) - 1) * array.fd[k].stride;
  return last + 1;
}

bool may_overlap(const y_desc& a, const y_desc& b) {
  return std::less()(element(a, 0), element(b, reach(b))) &&
         std::less()(element(b, 0), element(a, reach(a)));
}

// Copies the part that begins at the two offsets and spans the dimensions from `k` on.
void copy_part(const y_desc& target, std::size_t to, const y_desc& source, std::size_t from,
               int k) {
  const bool last = k + 1 == source.dimensions;
  for (std::size_t left = extent(source.fd[k]); left > 0; --left) {
    if (last)
      std::memcpy(element(target, to), element(source, from), source.element_size);
    else
      copy_part(target, to, source, from, k + 1);
    to += target.fd[k].stride;
    from += source.fd[k].stride;
  }
}

void own_elements(y_desc& array);

// The two have one shape. The result is as if all were read before anything is written.
void copy_elements(const y_desc& target, const y_desc& source) {
  if (source.count == 0) return;
  if (reach(target) == source.count && reach(source) == source.count) {
    std::memmove(target.array, source.array, source.count * source.element_size);
  } else if (may_overlap(target, source)) {
    y_desc copy;
    copy_descriptor(copy, source);
    own_elements(copy);
    copy_elements(target, copy);
    release(copy);
  } else {
    copy_part(target, 0, source, 0, 0);
  }
}

// Replaces the elements that the descriptor points to by a copy of its own.
void own_elements(y_desc& array) {
  y_desc original;
  copy_descriptor(original, array);
  if (allocate(array, Contents::Any)) copy_elements(array, original);
}

// Raises a trap unless the extents agree; the bounds need not.
bool check_shape(const y_desc& target, const y_desc& source) {
  for (a_intg k = target.dimensions; k > 0; --k) {
    const y_bnds &to = target.fd[k - 1], &from = source.fd[k - 1];
    if (extent(to) == extent(from)) continue;
    raise(Trap::Index, {k, to.lbound, to.ubound, from.lbound, from.ubound});
    return false;
  }
  return true;
}

}  // namespace

extern "C" {

void y_init(a_VOID array, a_byte dimensions, size_t element_size) {
  const Frame frame("y_init");
  descriptor(array).dimensions = dimensions;
  descriptor(array).element_size = element_size;
  allocate(descriptor(array), Contents::Zeros);
}

void y_free(a_VOID array) {
  const Frame frame("y_free");
  release(descriptor(array));
}

void y_vlcp(a_VOID array) {
  const Frame frame("y_vlcp");
  y_desc& parameter = descriptor(array);
  if (parameter.temporary && !parameter.view)
    parameter.temporary = false;
  else
    own_elements(parameter);
}

// Even a temporary is copied, at a cost that is small beside that of computing it: a row or an
// element of the target may be a VAR parameter somewhere, and must not be left dangling.
void y_asgn(a_VOID target, a_VOID source) {
  const Frame frame("y_asgn");
  y_desc &to = descriptor(target), &from = descriptor(source);
  if (check_shape(to, from) && (to.array || allocate(to, Contents::Any))) copy_elements(to, from);
  if (from.temporary && from.array != to.array) release(from);
}

}  // extern "C"
}  // namespace rts
