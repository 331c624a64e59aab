// The descriptor of a dynamic array, as the library reads it. A descriptor has room for its own
// dimensions only, so it is never copied as a whole y_desc.
#pragma once

#include <cstddef>
#include <span>

#include "runtime/k24rts.i"

namespace rts {

inline y_desc& descriptor(a_VOID array) { return *static_cast<y_desc*>(array); }

inline std::span<y_bnds> dimensions_of(y_desc& array) { return {array.fd, array.dimensions}; }

// The number of index values; none when the upper bound is below the lower.
inline std::size_t extent(const y_bnds& bounds) {
  return bounds.ubound < bounds.lbound ? 0 : long{bounds.ubound} - bounds.lbound + 1;
}

// The address of the element that lies `offset` elements after the first.
inline std::byte* element(const y_desc& array, std::size_t offset) {
  return static_cast<std::byte*>(array.array) + offset * array.element_size;
}

// Sets the strides and the count of an array that is stored row by row without gaps. Gives false
// when the count overflows.
inline bool lay_out(y_desc& array) {
  array.count = 1;
  for (int k = array.dimensions - 1; k >= 0; --k) {
    array.fd[k].stride = array.count;
    if (__builtin_mul_overflow(array.count, extent(array.fd[k]), &array.count)) return false;
  }
  return true;
}

}  // namespace rts
