// The command line of korc.
#include "compiler/frontend/base/options.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "compiler/frontend/base/diagnostics.h"

namespace korc {
namespace {

// Pairs a letter with a pointer to member, so that one routine can change whichever Switch the
// letter selects.
struct Letter {
  char letter;
  Switch OptionRecord::*option;
};
// The letters must be in lower case, because find_letter folds its argument to that before it
// compares.
constexpr Letter letters[] = {
    {'c', &OptionRecord::code},     {'d', &OptionRecord::dump},
    {'i', &OptionRecord::include},  {'l', &OptionRecord::listing},
    {'m', &OptionRecord::merge},    {'n', &OptionRecord::line_numbers},
    {'r', &OptionRecord::rename},   {'s', &OptionRecord::source_directory},
    {'t', &OptionRecord::terminal}, {'v', &OptionRecord::verbose},
    {'w', &OptionRecord::warnings}, {'x', &OptionRecord::index_checks},
};

// A line of the option table, and the option whose current setting its last column shows.
struct TableLine {
  std::string_view text;
  char letter;
  Switch OptionRecord::*option;
  bool only_if_given;  // the column stays empty unless the environment file gave the option
};
// Only v and c leave the column empty when they are not given, since that is a third state for
// them: c then generates code only if error free, whatever its on flag holds.
constexpr TableLine option_table[] = {
    {"+v     verbose, Compiler reports, what he is doing", 'v', &OptionRecord::verbose, true},
    {"                No 'Compiling ...', but path & module info", 'v', &OptionRecord::verbose,
     true},
    {"-v              Compiler is quiet", 'v', &OptionRecord::verbose, true},
    {"+l     listing, direct messages to file *.lst", 'l', &OptionRecord::listing, false},
    {"-l              display messages on terminal", 'l', &OptionRecord::listing, false},
    {"+w     warning, report warnings", 'w', &OptionRecord::warnings, false},
    {"-w              suppress warnings", 'w', &OptionRecord::warnings, false},
    {"+m     merge,   merge source text into code", 'm', &OptionRecord::merge, false},
    {"-m              no source text in code", 'm', &OptionRecord::merge, false},
    {"+c     code,    code generation in any case", 'c', &OptionRecord::code, true},
    {"                code generation only if error free", 'c', &OptionRecord::code, true},
    {"-c              no code generation", 'c', &OptionRecord::code, true},
    {"+x     index,   generate index checks", 'x', &OptionRecord::index_checks, false},
    {"-x              no index checks", 'x', &OptionRecord::index_checks, false},
    {"+n     number,  generate line numbers into code", 'n', &OptionRecord::line_numbers, false},
    {"-n              no line numbers in code", 'n', &OptionRecord::line_numbers, false},
    {"+d     dump,    internal dump, for debugging only", 'd', &OptionRecord::dump, false},
    {"-d              no dump", 'd', &OptionRecord::dump, false},
    {"+t     terminal,write code to stdout", 't', &OptionRecord::terminal, false},
    {"-t              write code to file", 't', &OptionRecord::terminal, false},
    {"+r     rename,  rename Pascal identifiers", 'r', &OptionRecord::rename, false},
    {"-r              preserve Pascal identifiers", 'r', &OptionRecord::rename, false},
    {"+s     srcdir,  output to directory of source file", 's', &OptionRecord::source_directory,
     false},
    {"-s              output to current directory (working dir)", 's',
     &OptionRecord::source_directory, false},
};

// The texts pad to this width before the column of defaults.
constexpr int table_text_width = 59;

[[noreturn]] void print_option_table() {
  std::printf("Compiler options are:                                    default:\n");
  for (const TableLine& line : option_table) {
    const Switch& setting = option.*line.option;
    // The precision is the length of the view, which need not end in a zero byte; the width pads
    // the text so that the settings line up.
    std::printf("%-*.*s", table_text_width, static_cast<int>(line.text.size()), line.text.data());
    // With the built-in defaults, both lines of l show "-l" and both of r show "+r", while those
    // of v and c stay empty.
    if (!line.only_if_given || setting.given)
      std::printf("%c%c", setting.on ? '+' : '-', line.letter);
    std::printf("\n");
  }
  compquit(Exit::OptionTable);
}

// The text after the first "=" or ":" from the third character of the argument on, if any.
std::optional<std::string> optvalue(std::string_view argument) {
  // The search starts after the sign and the letter. "+r=abc" gives "abc", and "+rename:a=b" gives
  // "a=b", as the colon comes first.
  const std::size_t sign = argument.find_first_of("=:", 2);
  if (sign == std::string_view::npos) return std::nullopt;
  // "+r=" gives an empty text here, which is not the same as having none.
  return std::string(argument.substr(sign + 1));
}

const Letter* find_letter(char c) {
  // Passing a negative char to tolower is undefined, hence the cast to unsigned char first.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const Letter& letter : letters)
    if (letter.letter == lower) return &letter;
  return nullptr;
}

// Takes one argument that begins with "+" or "-".
void take_option(std::string_view argument) {
  // Only the second character selects the option, so "+Verbose" is the same as "+v". A sign alone
  // has no letter to look up.
  const Letter* letter = argument.size() > 1 ? find_letter(argument[1]) : nullptr;
  // An unknown letter is ignored without a message.
  if (letter == nullptr) return;
  Switch& setting = option.*letter->option;
  setting.on = argument[0] == '+';
  setting.given = true;
  // Either sign replaces the text, and an argument without a value empties it, so a plain "+r"
  // also drops a text that was set earlier.
  if (letter->letter == 'r') option.rename_text = optvalue(argument).value_or("");
  if (letter->letter == 'i') option.include_text = optvalue(argument).value_or("");
}

}  // namespace

std::optional<std::string> options(std::span<char*> arguments) {
  // This call does not return, so the subspan below has a first element to skip.
  if (arguments.size() <= 1) print_option_table();
  std::optional<std::string> source_name;
  for (const std::string_view argument : arguments.subspan(1)) {
    // A source name therefore cannot begin with "+" or "-", while an empty argument counts as a
    // name.
    if (argument.starts_with('+') || argument.starts_with('-')) {
      take_option(argument);
    } else {
      source_name = argument;  // the last one wins
    }
  }
  return source_name;
}

}  // namespace korc
