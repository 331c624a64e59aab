// A whole sum of products added to an accumulator in one call.
//
// The products of normal factors are gathered in a local fixed-point number whose carries wait
// until the end, and that number is added to the accumulator once. The sum is exact, so the order
// of the additions cannot change it. Every other term goes through d_padd or d_psub as if it had
// been called alone: before a term that may trap or trace, what was gathered is added, so that
// flags, traps and the block at a trap are those of the calls term by term.
#include <cstring>

#include "runtime/exact/accumulate.h"

namespace rts::accumulator {
namespace {

static_assert(sizeof(a_intg) == 4, "the cells below hold the pieces of 2^31 products");

inline constexpr uint64_t word_mask = (uint64_t{1} << word_width) - 1;

// Products of normal factors. Cell w of `plus` and of `minus` holds a multiple of the weight of
// word w of a block, that of the positive and of the negative products. A product adds less than
// 2^32 to each of five cells, so that 2^31 - 1 products leave a difference that fits 64 bits.
class Gathered {
 public:
  // A product of the digits of the top-aligned significands, as add_normal_product forms it.
  [[gnu::always_inline]] void add(bool negative, Bits x, Bits y) {
    constexpr int top_alignment = 2 * 63;
    const uint128 digits = uint128{top_aligned(x)} * top_aligned(y);
    const int lowest_bit =
        x.exponent_field() + y.exponent_field() - 2 * Bits::bias - top_alignment - least_exponent;
    const a_btyp word = last_digit_word - static_cast<a_btyp>(lowest_bit) / word_width;
    const int shift = lowest_bit % word_width;
    const uint128 shifted = digits << shift;  // and the bits shifted out of it:
    const auto third = static_cast<uint64_t>((digits >> limb_width << shift) >> limb_width);
    const auto first = static_cast<uint64_t>(shifted);
    const auto second = static_cast<uint64_t>(shifted >> limb_width);
    // The cell of the lowest piece, and those above it. The sign picks the cells, not a branch.
    uint64_t* const cells = cell_[negative] + word;
    cells[0] += first & word_mask;
    cells[-1] += first >> word_width;
    cells[-2] += second & word_mask;
    cells[-3] += second >> word_width;
    cells[-4] += third;
    begin_ = std::min(begin_, word - 4);
    end_ = std::max(end_, word);
  }

  // Adds what was gathered to the accumulator and starts again from zero.
  void flush(d_accu& sum) {
    if (begin_ > end_) return;
    sum.flags |= not_only_zeros;
    d_accu gathered{};
    a_btyp* const digit = gathered.digit - first_digit_word;  // indexed by the word
    int64_t carry = 0;
    for (a_btyp word = end_; word >= begin_; --word) {
      const int64_t value = static_cast<int64_t>(cell_[0][word] - cell_[1][word]) + carry;
      cell_[0][word] = cell_[1][word] = 0;
      digit[word] = static_cast<a_btyp>(value);
      carry = value >> word_width;
    }
    a_btyp top = begin_;
    for (; carry != 0 && carry != -1; carry >>= word_width)
      digit[--top] = static_cast<a_btyp>(carry);
    if (carry < 0) {  // the digits are the two's complement of the magnitude
      gathered.sign = 1;
      bool carry_one = true;  // -d is ~d + 1
      for (a_btyp word = end_; word >= top; --word) {
        digit[word] = ~digit[word] + carry_one;
        carry_one &= digit[word] == 0;
      }
      if (carry_one) digit[--top] = 1;
    }
    while (top <= end_ && digit[top] == 0) ++top;
    gathered.begin = top;
    gathered.end = end_;  // add_digits trims the ends of the sum
    begin_ = last_digit_word + 1;
    end_ = 0;
    if (gathered.begin <= gathered.end) add_digits(sum, gathered, false);
  }

 private:
  uint64_t cell_[2][last_digit_word + 1] = {};    // plus and minus; the first few stay unused
  a_btyp begin_ = last_digit_word + 1, end_ = 0;  // the cells in use, none to begin with
};

// The block's magnitude is below 2^2048, so that no partial sum of at most 2^31 products, each
// below 2^2048, can carry out of the block: a sum that could overflow is added term by term, and
// overflows where the single calls would.
bool has_headroom(const d_accu& sum) { return sum.begin == 0 || sum.begin > first_digit_word + 1; }

template <Sign sign>
void add_products(d_otpr* variable, const a_real* x, a_intg x_stride, const a_real* y,
                  a_intg y_stride, a_intg count) {
  constexpr auto add_term = sign == Sign::Plus ? d_padd : d_psub;
  // Read as words, so that no floating-point register holds them.
  const auto term = [&](a_intg i, const a_real* array, a_intg stride) {
    uint64_t word;
    std::memcpy(&word, array + ptrdiff_t{i} * stride, sizeof word);
    return Bits{word};
  };
  // "-tr" shows every product, and a trap may turn it on.
  a_intg i = 0;
  if (!e_tracing && has_headroom(**variable)) {
    Gathered gathered;
    for (; i < count; ++i) {
      const Bits a = term(i, x, x_stride), b = term(i, y, y_stride);
      if (a_rare(!a.is_normal() || !b.is_normal())) {
        // Zeros and denormals neither trap nor trace, and need not wait for the gathered sum.
        if (!a.is_finite() || !b.is_finite()) gathered.flush(**variable);
        add_term(variable, a.real(), b.real());
        if (a_rare(e_tracing)) {
          ++i;
          break;
        }
        continue;
      }
      gathered.add(is_negative(sign, a.negative() != b.negative()), a, b);
    }
    gathered.flush(**variable);
  }
  for (; i < count; ++i)
    add_term(variable, term(i, x, x_stride).real(), term(i, y, y_stride).real());
}

}  // namespace

extern "C" {

void d_pdot(d_otpr* sum, const a_real* x, a_intg x_stride, const a_real* y, a_intg y_stride,
            a_intg count) {
  add_products<Sign::Plus>(sum, x, x_stride, y, y_stride, count);
}
void d_mdot(d_otpr* sum, const a_real* x, a_intg x_stride, const a_real* y, a_intg y_stride,
            a_intg count) {
  add_products<Sign::Minus>(sum, x, x_stride, y, y_stride, count);
}

}  // extern "C"
}  // namespace rts::accumulator
