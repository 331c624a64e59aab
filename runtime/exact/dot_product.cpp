// A whole sum of products added to an accumulator in one call.
//
// The products of normal factors are gathered in a local fixed-point number whose carries wait
// until the end of a pass of many thousands of terms, and that number is then added to the
// accumulator. The sum is exact, so the order of the additions cannot change it. Every other term
// goes through d_padd or d_psub as if it had been called alone: before a term that may trap or
// trace, what was gathered is added, so that flags, traps and the block at a trap are those of the
// calls term by term.
#include <array>
#include <cstring>

#include "runtime/exact/accumulate.h"

namespace rts::accumulator {
namespace {

inline constexpr uint64_t word_mask = (uint64_t{1} << word_width) - 1;

// A normal factor is significand * 2^(exponent_field - bias - fraction_width), so that a product
// weighs 2^(place + lowest_weight), where place = the two exponent fields - 2, from 0 for the
// least normal factors.
inline constexpr int lowest_weight = 2 * (Bits::min_exponent - Bits::fraction_width);
inline constexpr int greatest_place = 2 * (2 * Bits::max_exponent - 1);

// A factor's share of the place, by the top bits of its word, the sign and the exponent field. A
// factor that is not normal has a share so large that no cell takes its product: one test in the
// loop finds it with the products that widen the range.
inline constexpr int top_bits_shift = Bits::fraction_width;
inline constexpr uint16_t share_of_unusual = 0x8000;
inline constexpr auto share_of_place = [] {
  std::array<uint16_t, 1 << (64 - top_bits_shift)> shares{};
  for (unsigned top = 0; top < shares.size(); ++top) {
    const Bits factor{uint64_t{top} << top_bits_shift};
    shares[top] = factor.is_normal() ? factor.exponent_field() - 1 : share_of_unusual;
  }
  return shares;
}();

// Cell k takes the places from cell_width k on: one factor is shifted left by the rest of the
// place, below cell_width, and stays below 2^(significand_width + cell_width - 1), so that the
// product is below 2^product_width.
inline constexpr int cell_width = 8;
inline constexpr int product_width = 2 * significand_width + cell_width - 1;
inline constexpr unsigned cell_count = greatest_place / cell_width + 1;
static_assert(share_of_unusual / cell_width > cell_count, "an unusual factor is out of any range");

// A cell holds the sum of up to 2^(2 limb_width - product_width) products in 128 bits; the terms
// are taken in passes of that many, each added to the accumulator at its end.
inline constexpr ptrdiff_t products_per_pass = ptrdiff_t{1} << (2 * limb_width - product_width);

// The bit of the weight 2^lowest_weight, counted from the last bit of the block.
inline constexpr int lowest_bit = lowest_weight - least_exponent;
static_assert(lowest_bit >= 0, "the least product fits the block");

// The cells in use: from `least` to `least + span`, none when `least` is cell_count.
struct Range {
  unsigned least = cell_count, span = 0;
};

// Products of normal factors, positive and negative apart, each cell the exact sum of those of its
// weight: the carry of the low half goes into the high one at once, which has room enough.
class Gathered {
 public:
  // Adds the product, unless a factor is not normal, and says whether it did.
  [[gnu::always_inline]] bool add(Range& range, Bits x, Bits y) {
    const unsigned place =
        share_of_place[x.word >> top_bits_shift] + share_of_place[y.word >> top_bits_shift];
    // The shift is what is left of the place, and the sign is taken only after the test: written
    // as place % cell_width, the shift has the compiler sum the shares twice, and with the sign
    // held across the test the loop runs out of registers.
    const unsigned k = place / cell_width, shift = place - k * cell_width;
    if (a_rare(k - range.least > range.span)) {
      if (k >= cell_count) return false;
      range = widen(range, k);
    }
    const uint128 digits =
        uint128{(x.fraction() | Bits::hidden_bit) << shift} * (y.fraction() | Bits::hidden_bit);
    cell_[2 * k + (x.negative() != y.negative())] += digits;
    return true;
  }

  // Adds what was gathered to the accumulator, or subtracts it: the sign of a whole sum of
  // products is applied once, and not to each product.
  void flush(d_accu& sum, Range range, Sign sign) const;

 private:
  // Takes cell k into the range, zero.
  Range widen(Range range, unsigned k);

  // Plus and minus of each weight; only those in the range are set.
  uint128 cell_[2 * cell_count];
};

Range Gathered::widen(Range range, unsigned k) {
  const unsigned least = std::min(range.least, k);
  const unsigned greatest = range.least == cell_count ? k : std::max(range.least + range.span, k);
  for (unsigned j = least; j <= greatest; ++j)
    if (range.least == cell_count || j < range.least || j > range.least + range.span)
      cell_[2 * j] = cell_[2 * j + 1] = 0;
  return {least, greatest - least};
}

void Gathered::flush(d_accu& sum, Range range, Sign sign) const {
  if (range.least == cell_count) return;
  sum.flags |= not_only_zeros;
  // The word of the lowest bit of cell k.
  const auto word_of_cell = [](unsigned k) {
    return last_digit_word - (lowest_bit + cell_width * k) / word_width;
  };
  // Word w of the block has the weight of words[w]. Of each weight, plus less minus is their
  // difference modulo 2^128, less 2^128 when the minus is the larger. The difference goes to the
  // words in pieces of 32 bits, shifted by less than 32, and the 2^128, shifted alike, is taken
  // from the word above them: fewer than 100 pieces, each then below 2^32, reach a word.
  constexpr int pieces_per_cell = 2 * limb_width / word_width;
  const a_btyp begin = word_of_cell(range.least + range.span) - pieces_per_cell,
               end = word_of_cell(range.least);
  int64_t words[last_digit_word + 1];
  std::fill(words + begin, words + end + 1, 0);
  for (unsigned k = range.least; k <= range.least + range.span; ++k) {
    const a_btyp word = word_of_cell(k);
    const int shift = (lowest_bit + cell_width * k) % word_width;
    const uint128 plus = cell_[2 * k], minus = cell_[2 * k + 1];
    const uint128 difference = plus - minus;
    for (a_btyp i = 0; i < pieces_per_cell; ++i) {
      const uint64_t shifted = (static_cast<uint64_t>(difference >> (word_width * i)) & word_mask)
                               << shift;
      words[word - i] += static_cast<int64_t>(shifted & word_mask);
      words[word - i - 1] += static_cast<int64_t>(shifted >> word_width);
    }
    words[word - pieces_per_cell] -= int64_t{plus < minus} << shift;
  }
  d_accu gathered{};
  a_btyp* const digit = gathered.digit - first_digit_word;  // indexed by the word
  int64_t carry = 0;
  for (a_btyp word = end; word >= begin; --word) {
    const int64_t value = words[word] + carry;
    digit[word] = static_cast<a_btyp>(value);
    carry = value >> word_width;
  }
  a_btyp top = begin;
  for (; carry != 0 && carry != -1; carry >>= word_width) digit[--top] = static_cast<a_btyp>(carry);
  if (carry < 0) {  // the digits are the two's complement of the magnitude
    gathered.sign = 1;
    bool carry_one = true;  // -d is ~d + 1
    for (a_btyp word = end; word >= top; --word) {
      digit[word] = ~digit[word] + carry_one;
      carry_one &= digit[word] == 0;
    }
    if (carry_one) digit[--top] = 1;
  }
  while (top <= end && digit[top] == 0) ++top;
  gathered.begin = top;
  gathered.end = end;  // add_digits trims the ends of the sum
  if (gathered.begin <= gathered.end) add_digits(sum, gathered, sign == Sign::Minus);
}

// The block's magnitude is below 2^2048, so that no partial sum of a pass of products, each below
// 2^2048, can carry out of the block: a sum that could overflow is added term by term, and
// overflows where the single calls would.
bool has_headroom(const d_accu& sum) { return sum.begin == 0 || sum.begin > first_digit_word + 1; }

// The factors of one side, `stride` elements apart; the compiler knows a unit stride, so that the
// loop over two rows holds no stride at all.
enum class Stride { Unit, Any };

template <Stride kind>
struct Factors {
  const a_real* first;
  a_intg stride;

  // Read as a word, so that no floating-point register holds it.
  Bits operator[](ptrdiff_t i) const {
    uint64_t word;
    std::memcpy(&word, first + (kind == Stride::Unit ? i : i * stride), sizeof word);
    return Bits{word};
  }
};

// Gathers the products of the terms from `first` on, up to `end` or to the first term with a factor
// that is not normal, and gives the index where it stopped. It calls nothing, so that the loop has
// the registers to itself, and counts up to zero, so that it holds no bound.
template <Stride x_kind, Stride y_kind>
[[gnu::noinline]] ptrdiff_t gather(Gathered& gathered, Range& range, Factors<x_kind> x,
                                   Factors<y_kind> y, ptrdiff_t first, ptrdiff_t end) {
  Range in_use = range;
  ptrdiff_t before_end = first - end;
  for (; before_end < 0; ++before_end) {
    const Bits a = x[end + before_end], b = y[end + before_end];
    if (!gathered.add(in_use, a, b)) break;
  }
  range = in_use;
  return end + before_end;
}

template <Sign sign, Stride x_kind, Stride y_kind>
void add_products(d_otpr* variable, Factors<x_kind> x, Factors<y_kind> y, ptrdiff_t count) {
  constexpr auto add_term = sign == Sign::Plus ? d_padd : d_psub;
  // "-tr" shows every product. It is asked again after a term that went to d_padd or d_psub,
  // since a trap there goes to the trap handler, which may be any.
  ptrdiff_t i = 0;
  while (i < count && !e_tracing && has_headroom(**variable)) {
    const ptrdiff_t pass_end = std::min(count, i + products_per_pass);
    Gathered gathered;
    Range range;
    while ((i = gather(gathered, range, x, y, i, pass_end)) < pass_end) {
      // Zeros and denormals neither trap nor trace, and need not wait for the gathered sum.
      const Bits a = x[i], b = y[i];
      if (!a.is_finite() || !b.is_finite()) {
        gathered.flush(**variable, range, sign);
        range = {};
      }
      add_term(variable, a.real(), b.real());
      ++i;
      if (a_rare(e_tracing)) break;
    }
    gathered.flush(**variable, range, sign);
  }
  for (; i < count; ++i) add_term(variable, x[i].real(), y[i].real());
}

template <Sign sign>
void add_products(d_otpr* variable, const a_real* x, a_intg x_stride, const a_real* y,
                  a_intg y_stride, a_intg count) {
  if (x_stride == 1 && y_stride == 1)
    add_products<sign>(variable, Factors<Stride::Unit>{x, 1}, Factors<Stride::Unit>{y, 1}, count);
  else if (x_stride == 1)
    add_products<sign>(variable, Factors<Stride::Unit>{x, 1}, Factors<Stride::Any>{y, y_stride},
                       count);
  else
    add_products<sign>(variable, Factors<Stride::Any>{x, x_stride},
                       Factors<Stride::Any>{y, y_stride}, count);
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
