// The storage of accumulators.
#pragma once

#include <initializer_list>

#include "runtime/k24rts.i"

namespace rts::accumulator {

// Releases those of a routine's operands that are temporary, once each, however often one occurs.
void release_temporaries(std::initializer_list<d_otpr> operands);

}  // namespace rts::accumulator
