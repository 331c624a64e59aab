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

static_assert(sizeof(a_intg) == 4, "a cell below counts the carries of 2^31 products");

inline constexpr uint64_t word_mask = (uint64_t{1} << word_width) - 1;

// The products' lowest bits lie from 2^(least_exponent + 6) to 2^(least_exponent + top_offset).
inline constexpr int top_offset =
    2 * (2 * Bits::max_exponent) - 2 * Bits::bias - 2 * 63 - least_exponent;
static_assert(top_offset % 8 == 0);

// Cell k weighs 2^(least_exponent + top_offset - 8 k): a product lands whole in one cell once a
// factor is shifted right by up to 7 of its 11 trailing zeros.
inline constexpr unsigned cell_count = top_offset / 8 + 1;

// The cells in use: from `least` to `least + span`, none when `least` is cell_count.
struct Range {
  unsigned least = cell_count, span = 0;
};

// Products of normal factors, positive and negative apart. A cell holds the sums of the products'
// low and high 64 bits apart, each with the count of its carries: each half adds less than 2^64,
// so that the carries of 2^31 - 1 products fit a count.
class Gathered {
 public:
  // A product of the digits of the top-aligned significands, as add_normal_product forms it.
  [[gnu::always_inline]] void add(Range& range, bool negative, Bits x, Bits y) {
    const auto offset =
        static_cast<unsigned>(top_offset + 2 * Bits::bias + 2 * 63 + least_exponent -
                              x.exponent_field() - y.exponent_field());
    const unsigned k = offset / 8;
    if (a_rare(k - range.least > range.span)) range = widen(range, k);
    const uint128 digits = uint128{top_aligned(x) >> offset % 8} * top_aligned(y);
    Cell& cell = cell_[2 * k + negative];
    // Apart, the halves are added to memory in place, with no carry from one to the other.
    cell.low_carries += __builtin_add_overflow(cell.low, static_cast<uint64_t>(digits), &cell.low);
    cell.high_carries +=
        __builtin_add_overflow(cell.high, static_cast<uint64_t>(digits >> limb_width), &cell.high);
  }

  // Adds what was gathered to the accumulator and starts again from zero.
  void flush(d_accu& sum, Range range);

 private:
  // low + 2^64 (low_carries + high) + 2^128 high_carries
  struct Cell {
    uint64_t low, low_carries, high, high_carries;
  };

  // Takes cell k into the range, zero.
  Range widen(Range range, unsigned k);

  Cell cell_[2 * cell_count];  // plus and minus of each weight; only those in the range are set
};

Range Gathered::widen(Range range, unsigned k) {
  const unsigned least = std::min(range.least, k);
  const unsigned greatest = range.least == cell_count ? k : std::max(range.least + range.span, k);
  for (unsigned j = least; j <= greatest; ++j)
    if (range.least == cell_count || j < range.least || j > range.least + range.span)
      cell_[2 * j] = cell_[2 * j + 1] = Cell{};
  return {least, greatest - least};
}

void Gathered::flush(d_accu& sum, Range range) {
  if (range.least == cell_count) return;
  sum.flags |= not_only_zeros;
  // The word of the lowest bit of cell k.
  const auto word_of_cell = [](unsigned k) {
    return last_digit_word - (top_offset - 8 * k) / word_width;
  };
  // Word w of the block has the weight of words[w]. The cells' pieces of 32 bits (33 with the low
  // half's carries), shifted by at most 24, are added to them, the negative ones subtracted: fewer
  // than 100 pieces, each then below 2^57, reach a word.
  const a_btyp begin = word_of_cell(range.least) - 5, end = word_of_cell(range.least + range.span);
  int64_t words[last_digit_word + 1];
  std::fill(words + begin, words + end + 1, 0);
  for (unsigned k = range.least; k <= range.least + range.span; ++k) {
    const a_btyp word = word_of_cell(k);
    const int shift = (top_offset - 8 * k) % word_width;
    for (const int sign : {0, 1}) {
      const Cell& cell = cell_[2 * k + sign];
      const uint64_t pieces[] = {cell.low & word_mask, cell.low >> word_width,
                                 (cell.high & word_mask) + cell.low_carries,
                                 cell.high >> word_width, cell.high_carries};
      for (a_btyp i = 0; i < 5; ++i) {
        const uint64_t shifted = pieces[i] << shift;
        const auto low = static_cast<int64_t>(shifted & word_mask);
        const auto high = static_cast<int64_t>(shifted >> word_width);
        words[word - i] += sign == 0 ? low : -low;
        words[word - i - 1] += sign == 0 ? high : -high;
      }
    }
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
  if (gathered.begin <= gathered.end) add_digits(sum, gathered, false);
}

// The block's magnitude is below 2^2048, so that no partial sum of at most 2^31 products, each
// below 2^2048, can carry out of the block: a sum that could overflow is added term by term, and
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

template <Sign sign, Stride x_kind, Stride y_kind>
void add_products(d_otpr* variable, Factors<x_kind> x, Factors<y_kind> y, ptrdiff_t count) {
  constexpr auto add_term = sign == Sign::Plus ? d_padd : d_psub;
  // "-tr" shows every product. It is asked again after a term that went to d_padd or d_psub,
  // since a trap there goes to the trap handler, which may be any.
  ptrdiff_t i = 0;
  if (!e_tracing && has_headroom(**variable)) {
    Gathered gathered;
    Range range;
    for (; i < count; ++i) {
      const Bits a = x[i], b = y[i];
      if (a_rare(!a.is_normal() || !b.is_normal())) {
        // Zeros and denormals neither trap nor trace, and need not wait for the gathered sum.
        if (!a.is_finite() || !b.is_finite()) {
          gathered.flush(**variable, range);
          range = {};
        }
        add_term(variable, a.real(), b.real());
        if (a_rare(e_tracing)) {
          ++i;
          break;
        }
        continue;
      }
      gathered.add(range, is_negative(sign, a.negative() != b.negative()), a, b);
    }
    gathered.flush(**variable, range);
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
