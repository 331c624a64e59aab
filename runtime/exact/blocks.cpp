// The life of an accumulator: allocation, clearing, assignment and release.
#include "runtime/exact/blocks.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runtime/core/accumulator_layout.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"

// AddressSanitizer finds a block that is used after its release only if the release is real.
#if defined(__SANITIZE_ADDRESS__)
#define KORVEX_KEEP_SPARE_BLOCKS false
#elif defined(__has_feature)
#define KORVEX_KEEP_SPARE_BLOCKS !__has_feature(address_sanitizer)
#else
#define KORVEX_KEEP_SPARE_BLOCKS true
#endif

namespace rts::accumulator {
namespace {

// Every #-expression takes and releases up to four blocks, so a few cleared ones are kept at hand.
constinit d_otpr spare_blocks[16];
constinit size_t spare_count = 0;

void clear(d_accu& sum) {
  if (sum.begin != 0)
    std::fill_n(sum.digit + (sum.begin - first_digit_word), sum.end - sum.begin + 1, 0);
  sum.begin = sum.end = sum.sign = sum.flags = sum.payload = 0;
}

void release(d_otpr block) {
  if (!KORVEX_KEEP_SPARE_BLOCKS || spare_count == std::size(spare_blocks)) return std::free(block);
  clear(*block);
  spare_blocks[spare_count++] = block;
}

[[gnu::noinline]] void allocate(d_otpr* sum) {
  const Frame frame("d_init");
  *sum = static_cast<d_otpr>(std::calloc(1, sizeof(d_accu)));
  if (!*sum) raise(Trap::Allocation, {Message::NoRoomForAccumulator});
}

}  // namespace

void release_temporaries(std::initializer_list<d_otpr> operands) {
  for (const d_otpr* operand = operands.begin(); operand != operands.end(); ++operand) {
    const bool occurs_again = std::find(operand + 1, operands.end(), *operand) != operands.end();
    if (!occurs_again && ((*operand)->flags & temporary)) release(*operand);
  }
}

extern "C" {

void d_init(d_otpr* sum) {
  if (a_rare(spare_count == 0)) return allocate(sum);
  *sum = spare_blocks[--spare_count];
  if (a_rare(e_tracing)) e_pass("d_init");
}

void d_free(d_otpr* sum) {
  if (*sum) release(std::exchange(*sum, nullptr));
}

void d_clr(d_otpr* sum) { clear(**sum); }
void d_temp(d_otpr* sum) { (*sum)->flags |= temporary; }
void d_utmp(d_otpr* sum) { (*sum)->flags &= ~temporary; }

void d_asgn(d_otpr* target, d_otpr source) {
  if (source->flags & temporary) {
    if (*target != source) d_free(target);
    *target = source;
    return d_utmp(target);
  }
  if (!*target) d_init(target);
  if (*target) **target = *source;
}

void d_vlcp(d_otpr* sum) {
  if (*sum) d_asgn(sum, std::exchange(*sum, nullptr));
}

a_intg d_sign(d_otpr sum) {
  const a_intg sign = sum->begin == 0 ? 0 : sum->sign ? -1 : 1;
  release_temporaries({sum});
  return sign;
}

}  // extern "C"
}  // namespace rts::accumulator
