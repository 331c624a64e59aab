// Setting up file variables, and binding the program parameters to the files of the command line.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "runtime/core/options.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/text/file.h"
#include "runtime/text/names.h"
#include "runtime/text/streams.h"

// Each file variable is reset and then, while binding is active, matched to a command-line
// argument: first by key, then by position, and failing both by asking at the console. The two
// variables here differ in that they start on stdin and stdout, are opened as soon as they get a
// name, and are never asked for. The position reached among the arguments is shared state, so the
// order of the f_assg calls decides which file gets which name.
f_text f_inpu, f_outp;

namespace rts {
namespace {

bool is_predefined(const f_text* f) { return f == &f_inpu || f == &f_outp; }

// The variable may hold anything before, and its buffer variable may be of any type.
void initialize(f_text* f, size_t component_size) {
  // This must come first, since it wipes the fields set below. It stops short of win, whose size
  // depends on the component type.
  std::memset(f, 0, offsetof(f_text, win));
  f->text = component_size == 0 || is_predefined(f);
  f->component_size = f->text ? 1 : component_size;
  f->bound = binding.active || is_predefined(f);
  if (f == &f_inpu) {
    f->stream = stdin;
    f->console_input = f->reading = f->eoln = true;
    f->win.dow = ' ';
  } else if (f == &f_outp) {
    f->stream = stdout;
    f->console_output = f->writing = true;
  }
}

// The file of the first argument KEY=file whose key, in capitals, is a prefix of the variable.
const char* argument_by_key(std::string_view variable) {
  const auto same = [](unsigned char key, char name) { return std::toupper(key) == name; };
  for (const char* argument : binding.arguments) {
    const char* const equals = std::strchr(argument, '=');
    if (!equals) continue;
    const std::string_view prefix = variable.substr(0, equals - argument);
    // The four-iterator form also compares lengths, so a key longer than the variable fails. For
    // OUTPUT, "out=x.txt" compares "out" with "OUT" and yields "x.txt".
    if (std::equal(argument, equals, prefix.begin(), prefix.end(), same)) return equals + 1;
  }
  return nullptr;
}

// Hands out each argument without '=' once. Keyed arguments are passed over here but never used
// up, so one can serve several variables.
const char* take_positional_argument() {
  while (binding.next < binding.arguments.size()) {
    const char* const argument = binding.arguments[binding.next++];
    if (!std::strchr(argument, '=')) return argument;
  }
  return nullptr;
}

// INPUT and OUTPUT are opened at once, and stay on the console if that fails.
void open_predefined(f_text* f) {
  std::FILE* const stream = f->reading ? open_input(f->name) : open_output(f->name);
  if (!stream) {
    refuse(f, f->reading ? Message::CannotOpenForReading : Message::CannotOpenForWriting);
    return;
  }
  f->stream = stream;
  f->console_input = f->console_output = false;
  if (f->reading) f_getc(f);
}

void bind_to_name(f_text* f, const char* variable, std::string_view name) {
  if (!store_name(f, name)) {
    raise(Trap::TooLong, {Message::FileNameTooLong, variable, f->name});
  } else if (is_predefined(f) && !name.empty()) {
    open_predefined(f);
  }
}

void bind_without_argument(f_text* f, const char* variable) {
  if (options.no_prompts) {
    f->bound = false;
    raise(Trap::File, {Message::ParameterNotBound, variable});
    return;
  }
  const std::string answer = ask_for_name(variable, "\nEnter program parameter : ");
  // Pressing return alone puts a text file on the console, while a file of any other type becomes
  // unbound.
  if (answer.empty()) f->bound = f->console_input = f->console_output = f->text;
  bind_to_name(f, variable, answer);
}

}  // namespace

std::string ask_for_name(const char* variable, const char* question) {
  std::printf("(PASCAL file variable %s) %s", variable, question);
  std::string answer;
  for (int c; (c = next_character(stdin)) != '\n' && c != EOF;) {
    // Keeps at most one character beyond the limit, enough to show that the name is too long,
    // while the loop still consumes the rest of the line.
    if (answer.size() <= longest_name) answer += static_cast<char>(c);
  }
  return answer;
}

extern "C" void f_assg(f_text* f, const char* variable, size_t size) {
  const Frame frame("f_assg");
  // In this mode the name is printed and the variable itself is left untouched.
  if (options.print_parameters) {
    std::printf("%s ", variable);
    return;
  }
  initialize(f, size);
  if (!binding.active) return;

  f->argument = argument_by_key(variable);
  if (!f->argument) f->argument = take_positional_argument();
  if (f->argument) {
    bind_to_name(f, variable, f->argument);
  } else if (!is_predefined(f)) {
    bind_without_argument(f, variable);
  }
}

}  // namespace rts
