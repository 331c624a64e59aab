// The names that things have in C.
//
// Four sorts of name meet in one C file, and each has a shape of its own, so that no two of
// different sorts can be alike:
// - dialect identifiers: capitals, digits and "_", never a small letter;
// - unique names: two characters with a small letter among them, "_", three hexadecimal digits;
// - the module's generated names: the template of initialisation_name with two digits or more;
// - claimed names: a dialect identifier, or for a second claim one with "_c" and a number.
// A dialect identifier that C knows already is never a C name of its own: it is claimed as a
// second claim is, or else takes a unique name.
// A name from the outermost level of a module is spelled with the module's name after it, unless
// it is one of the names that only that module generates.
#include "compiler/frontend/scope/c_names.h"

#include <array>
#include <cstdio>
#include <map>
#include <unordered_set>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/options.h"

namespace korc {
namespace {

// How many prefixes unique_name can count, and how far it counts each.
constexpr size_t max_prefixes = 51;
constexpr int max_unique_number = 0xFFF;

// The prefix of every text that cannot begin a unique name itself.
constexpr std::string_view fallback_prefix = "aa";

// The digits of generated names.
constexpr std::string_view digits36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// How many characters of a module's name its template holds; a module of at most
// (template_letters - 1) characters has a template of its own.
constexpr size_t template_letters = 6;

std::map<std::string, int, std::less<>> unique_counts;  // by prefix
Name module_name = Name::None;
int generated_count = 0;  // genname's names so far, the first being 1
std::unordered_set<Name> claimed;

bool is_small(char c) { return c >= 'a' && c <= 'z'; }
bool is_letter(char c) { return is_small(c) || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void names_exhausted(const char* message) {
  std::printf("%s\n", message);
  std::fflush(stdout);
  compquit(Exit::NamesExhausted);
}

// The first two characters when they can begin a unique name of their own.
std::string_view own_prefix(std::string_view text) {
  if (text.size() < 2) return fallback_prefix;
  const char c1 = text[0], c2 = text[1];
  const bool fits = is_letter(c1) && (is_letter(c2) || is_digit(c2) || c2 == '_') &&
                    (is_small(c1) || is_small(c2));
  return fits ? text.substr(0, 2) : fallback_prefix;
}

// A module's name as C can take it: small letters, and "_" for what C has no place for.
std::string c_module_text(std::string_view module) {
  std::string text = lower_case(module);
  for (char& c : text)
    if (!is_small(c) && !is_digit(c)) c = '_';
  return text.empty() ? "_" : text;
}

// The name of the unit that genname's names are for: the module, or else the source.
std::string template_source() {
  return c_module_text(module_name != Name::None ? nametext(module_name) : source_base_name());
}

// The first letter, then the digits, then up to five further letters of the module's name.
std::string template_with(std::string_view source, std::string_view digits) {
  std::string text(1, source.front());
  text += digits;
  text += source.substr(1, template_letters - 1);
  return text;
}

// The digits of the nth generated name: two while they last, then three.
std::string generated_digits(int number) {
  const int base = static_cast<int>(digits36.size());
  const int width = number < base * base ? 2 : 3;
  std::string digits(width, '0');
  for (int place = width - 1; place >= 0; --place, number /= base)
    digits[place] = digits36[number % base];
  return digits;
}

// Whether the C name is one of those that genname makes for the module, whose template is its own.
bool is_generated_for(std::string_view csym, const std::string& module) {
  if (module.size() >= template_letters || csym.size() < module.size() + 2) return false;
  const size_t digit_count = csym.size() - module.size();
  if (digit_count != 2 && digit_count != 3) return false;
  for (size_t i = 1; i <= digit_count; ++i)
    if (digits36.find(csym[i]) == std::string_view::npos) return false;
  return csym.front() == module.front() && csym.substr(1 + digit_count) == module.substr(1);
}

// How C spells a name of a module. Kept out of c_spelling, so that the names of no module, nearly
// every name written, are answered there without saving registers.
[[gnu::noinline]] Name spelling_in_module(Name csym, Name module) {
  const std::string module_text = c_module_text(nametext(module));
  if (is_generated_for(nametext(csym), module_text)) return csym;
  return namelookup(nametext(csym) + "_" + module_text);
}

}  // namespace

void begin_module() { module_name = namelookup(lower_case(source_base_name())); }

Name own_module() { return module_name; }

Name unique_name(std::string_view prefix) {
  const std::string_view letters = own_prefix(prefix);
  auto count = unique_counts.find(letters);
  if (count == unique_counts.end()) {
    if (unique_counts.size() == max_prefixes) names_exhausted("Table overfloat in unique_name");
    count = unique_counts.emplace(std::string(letters), 0).first;
  }
  const int number = count->second++;
  if (number > max_unique_number) names_exhausted("Index overfloat in unique_name");
  // The two letters, "_" and the number in three hexadecimal digits, which digits36 begins with.
  const auto hex = [number](int place) {
    return digits36[static_cast<std::size_t>((number >> (4 * place)) & 0xF)];
  };
  const std::array<char, 6> text = {letters[0], letters[1], '_', hex(2), hex(1), hex(0)};
  return namelookup({text.data(), text.size()});
}

Name genname() {
  const int base = static_cast<int>(digits36.size());
  const int number = ++generated_count;
  // Two digits go as far as ZZ, which is reported; the names after it are distinct, but longer.
  if (number == base * base - 1) report(Diag::TooManyGeneratedNames);
  return namelookup(template_with(template_source(), generated_digits(number)));
}

bool c_knows(Name name) {
  if (symhas(namecode(name), attribute::reserved_in_c)) return true;
  const std::string_view text = nametext(name);
  return text.size() >= 2 && text[0] == '_' &&
         (text[1] == '_' || (text[1] >= 'A' && text[1] <= 'Z'));
}

Name c_own_name(Name name, bool claims) {
  const bool dialect_names = !option.rename.on;
  if (c_knows(name) || (dialect_names && claimed.contains(name))) return unique_name("rn");
  if (claims && dialect_names) claimed.insert(name);
  return name;
}

Name claim_name(Name wanted) {
  if (!c_knows(wanted) && claimed.insert(wanted).second) return wanted;
  for (int number = 1;; ++number) {
    const Name other = namelookup(nametext(wanted) + "_c" + std::to_string(number));
    if (claimed.insert(other).second) return other;
  }
}

bool is_claimed(Name name) { return c_knows(name) || claimed.contains(name); }

Name c_spelling(Name csym, Name module) {
  if (module == Name::None || csym == Name::None) return csym;
  return spelling_in_module(csym, module);
}

Name idcname(const idrec* entry) {
  if (!entry) return Name::None;
  return c_spelling(entry->csym != Name::None ? entry->csym : entry->name, entry->module);
}

Name opcname(const oprec* op) { return op ? c_spelling(op->csym, op->module) : Name::None; }

std::string initialisation_name(std::string_view module) {
  const std::string text = c_module_text(module);
  std::string name = template_with(text, "00");
  if (text.size() >= template_letters) name += "_" + text;
  return name;
}

}  // namespace korc
