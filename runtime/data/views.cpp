// Reaching into dynamic arrays: elements, and views, which describe elements they do not own.
#include <cstdarg>

#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/data/descriptor.h"

namespace rts {
namespace {

// The characters of a pattern of y_suba.
enum class Selector : char { All = '0', Index = '1', Range = '2', From = '3', UpTo = '4' };

// The index values that a selector and its arguments choose. After a trap there are none.
y_bnds select(Selector selector, const y_bnds& whole, std::va_list& arguments) {
  y_bnds part = whole;
  if (selector == Selector::Index) part.lbound = part.ubound = va_arg(arguments, a_intg);
  if (selector == Selector::Range || selector == Selector::From)
    part.lbound = va_arg(arguments, a_intg);
  if (selector == Selector::Range || selector == Selector::UpTo)
    part.ubound = va_arg(arguments, a_intg);

  if (extent(part) == 0 || (whole.lbound <= part.lbound && part.ubound <= whole.ubound))
    return part;
  if (selector == Selector::Index)
    raise(Trap::Index, {part.lbound, whole.lbound, whole.ubound});
  else
    raise(Trap::Index, {part.lbound, part.ubound, whole.lbound, whole.ubound});
  return {1, 0, whole.stride};
}

// `offset_in` turns an index of one dimension into its share of the element's offset.
a_VOID find_element(a_VOID array, std::va_list& indices, auto offset_in) {
  std::size_t offset = 0;
  for (const y_bnds& bounds : dimensions_of(descriptor(array)))
    offset += offset_in(bounds, va_arg(indices, a_intg));
  return element(descriptor(array), offset);
}

}  // namespace

extern "C" {

// The view may be the source's own descriptor: no dimension is written before it has been read.
a_VOID y_suba(a_VOID source, a_VOID view, const char* pattern, ...) {
  const Frame frame("y_suba");
  y_desc &whole = descriptor(source), &part = descriptor(view);
  std::size_t offset = 0, count = 1;
  a_byte dimensions = 0;
  std::va_list arguments;
  va_start(arguments, pattern);
  for (const y_bnds& bounds : dimensions_of(whole)) {
    const Selector selector = *pattern ? Selector(*pattern++) : Selector::All;
    const y_bnds chosen = select(selector, bounds, arguments);
    offset += y_inx_(bounds, chosen.lbound);
    count *= extent(chosen);
    if (selector != Selector::Index) part.fd[dimensions++] = chosen;
  }
  va_end(arguments);
  part.array = element(whole, count > 0 ? offset : 0);
  part.view = true;
  part.temporary = false;
  part.dimensions = dimensions;
  part.element_size = whole.element_size;
  part.count = count;
  return view;
}

a_VOID y_stat(a_VOID view, a_VOID elements, size_t element_size, a_intg dimensions, ...) {
  y_desc& array = descriptor(view);
  array.array = elements;
  array.view = true;
  array.temporary = false;
  array.dimensions = dimensions;
  array.element_size = element_size;
  std::va_list arguments;
  va_start(arguments, dimensions);
  for (y_bnds& bounds : dimensions_of(array)) {
    bounds.lbound = va_arg(arguments, a_intg);
    bounds.ubound = va_arg(arguments, a_intg);
  }
  va_end(arguments);
  lay_out(array);
  return view;
}

void y_ixch_general(a_intg index, a_intg lower, a_intg upper) {
  const Frame frame("y_ixch");
  if (index < lower || index > upper) raise(Trap::Index, {index, lower, upper});
}

// Only a variadic routine can start on its own arguments, hence a macro.
#define DEFINE_ELEMENT_ACCESS(routine, offset_in)                                             \
  a_VOID routine(a_VOID array, ...) {                                                         \
    std::va_list indices;                                                                     \
    va_start(indices, array);                                                                 \
    a_VOID address = find_element(                                                            \
        array, indices, [](const y_bnds& bounds, a_intg i) { return offset_in(bounds, i); }); \
    va_end(indices);                                                                          \
    return address;                                                                           \
  }

DEFINE_ELEMENT_ACCESS(y_inxn, y_inx_)
DEFINE_ELEMENT_ACCESS(y_ixcn, y_ixc_)
DEFINE_ELEMENT_ACCESS(y_ynxn, y_ynx_)
DEFINE_ELEMENT_ACCESS(y_yxcn, y_yxc_)

}  // extern "C"
}  // namespace rts
