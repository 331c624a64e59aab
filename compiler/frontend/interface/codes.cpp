// The identifier code table, and the header that begins every interface file.
#include <array>
#include <charconv>
#include <cstdio>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/interface/interface_file.h"
#include "compiler/frontend/scope/standard.h"

namespace korc {
namespace {

// The predeclared types by code; Unknown marks the codes that stand for nothing.
constexpr std::array<Sym, first_file_code> predefined_codes = {
    Sym::Unknown, Sym::Integer,  Sym::Real,         Sym::Boolean,  Sym::Char,     Sym::Unknown,
    Sym::String,  Sym::Text,     Sym::Dotprecision, Sym::Complex,  Sym::Interval, Sym::Cinterval,
    Sym::Rvector, Sym::Cvector,  Sym::Ivector,      Sym::Civector, Sym::Rmatrix,  Sym::Cmatrix,
    Sym::Imatrix, Sym::Cimatrix, Sym::Unknown,      Sym::Unknown,
};

// Indexed by code. Slot 0 is never filled, so 0 can mean "no code".
std::array<idrec*, code_slots> slots = {};
int count = 0;  // the highest code in use

constexpr int last_predefined_code = first_file_code - 1;

// A decimal number, perhaps with a sign, at the position; 0 when there is none.
int read_number(std::string_view bytes, size_t& position) {
  const size_t begin = position;
  if (position < bytes.size() && (bytes[position] == '-' || bytes[position] == '+')) ++position;
  while (position < bytes.size() && bytes[position] >= '0' && bytes[position] <= '9') ++position;
  // from_chars accepts a minus sign but not a plus, so a leading plus is skipped. A number too
  // large for int yields 0, yet its digits are still passed.
  const char* first = bytes.data() + begin + (begin < bytes.size() && bytes[begin] == '+');
  int value = 0;
  std::from_chars(first, bytes.data() + position, value);
  return value;
}

}  // namespace

void initidcodes() {
  slots.fill(nullptr);
  for (size_t code = 1; code < predefined_codes.size(); ++code)
    if (predefined_codes[code] != Sym::Unknown) slots[code] = stdentry(predefined_codes[code]);
  // Codes 20 and 21 stay vacant but count as used, so the first entry of a file gets 22.
  count = last_predefined_code;
}

// Needs initidcodes to have run: count leaves here nonzero, and addidcode fills in the predeclared
// codes only while it is 0.
void resetidcodes() {
  for (int code = first_file_code; code <= count; ++code) slots[code] = nullptr;
  count = last_predefined_code;
}

int addidcode(idrec* entry) {
  if (count == 0) initidcodes();
  // Predeclared slots are not searched, so a predeclared entry passed here gets a second code,
  // while idcode still returns its lower one.
  for (int code = first_file_code; code <= count; ++code)
    if (slots[code] == entry) return code;
  // The last code is 255, the highest that fits in one byte.
  if (count + 1 == code_slots) {
    std::printf("too much identifiers for coding in 8 Bits\n");
    compquit(Exit::LimitExceeded);
  }
  slots[++count] = entry;
  return count;
}

int idcode(const idrec* entry) {
  // Without this, null would match the first vacant slot and return 5.
  if (!entry) return 0;
  for (int code = 1; code <= count; ++code)
    if (slots[code] == entry) return code;
  return 0;
}

idrec* codeid(int code) { return code >= 1 && code <= count ? slots[code] : nullptr; }

Header read_header(std::string_view bytes) {
  Header header;
  size_t position = bytes.find(part::definition);
  position = position == std::string_view::npos ? bytes.size() : position + 1;
  for (int* field :
       {&header.stamp.year, &header.stamp.day, &header.stamp.hour, &header.stamp.minute}) {
    *field = read_number(bytes, position);
    if (position < bytes.size() && bytes[position] == '.') ++position;
  }
  // Version 0 makes import_interfaces reject a file that ends before its version byte.
  if (position >= bytes.size()) return {header.stamp, 0, bytes.size()};
  const char version = bytes[position];
  header.version = version == part::line_end ? 1 : static_cast<unsigned char>(version);
  // The search starts at the version byte itself: after "=91.58.14.7." a line end there means
  // version 1 and also closes the header.
  const size_t line_end = bytes.find(part::line_end, position);
  header.end = line_end == std::string_view::npos ? bytes.size() : line_end + 1;
  return header;
}

std::string stamp_text(const TimeStamp& stamp) {
  char text[64];
  // Four ints of at most 11 characters, four dots and the terminator need 49 bytes.
  std::snprintf(text, sizeof text, "%d.%d.%d.%d.", stamp.year, stamp.day, stamp.hour, stamp.minute);
  return text;
}

}  // namespace korc
