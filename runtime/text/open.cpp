// RESET and REWRITE in all their forms, and the release of a file variable.
//
// Each form closes the file, decides on the place (a name, the console or a temporary file), and
// opens that.
#include <string>
#include <utility>

#include "runtime/core/options.h"
#include "runtime/core/system_files.h"
#include "runtime/core/trace.h"
#include "runtime/core/trap.h"
#include "runtime/data/strings.h"
#include "runtime/text/file.h"
#include "runtime/text/names.h"
#include "runtime/text/streams.h"

namespace rts {
namespace {

// The kinds of f_rwrn.
enum class Kind { Console = 1, ErrorOutput = 2, Temporary = 8, CommandLine = 9 };

bool is_on_console(const f_text* f) { return f->console_input || f->console_output; }

void close(f_text* f) {
  if (f->stream) close_stream(static_cast<std::FILE*>(std::exchange(f->stream, nullptr)));
}

void close_for(f_text* f, Access next) {
  close(f);
  f->reading = next == Access::Read;
  f->writing = next == Access::Write;
  f->failed = false;
}

void drop_temporary(f_text* f) {
  if (f->temporary) remove_temporary(f->name);
  f->temporary = false;
}

void set_place(f_text* f, bool console) {
  f->bound = true;
  f->console_input = console && f->reading;
  f->console_output = console && f->writing;
}

// Binds the file to a name, or to the console if that is empty. Tells whether it could be done.
bool bind(f_text* f, const char* name, size_t longest = longest_name) {
  drop_temporary(f);
  const bool console = *name == '\0';
  if (console && !f->text) return refuse(f, Message::ConsoleNeedsText);
  if (!console && !store_name(f, name, longest)) {
    raise(Trap::TooLong, {too_long_for(longest), name});
    return false;
  }
  set_place(f, console);
  return true;
}

// Binds the file to the name given, or else to what it is bound to, or else to the user's answer.
bool choose_place(f_text* f, const char* variable, const char* file, const char* question) {
  if (file) return bind(f, file);
  if (f->bound) {
    set_place(f, is_on_console(f));
    return true;
  }
  if (!options.no_prompts) return bind(f, ask_for_name(variable, question).c_str());
  raise(Trap::File, {Message::FileNotBound, variable});
  return false;
}

// Starts on a stream that has just been opened, or is null because that failed.
void attach(f_text* f, std::FILE* stream) {
  f->stream = stream;
  f->failed = !stream;
  f->eof = f->eoln = false;
  if (!stream)
    refuse(f, f->reading ? Message::CannotOpenForReading : Message::CannotOpenForWriting);
}

// A file starts at its first character. So does INPUT on the console, since the program asks for
// it by resetting INPUT: the same lines are read whether the text is named or comes on standard
// input. Another file on the console starts at a line end, so that it takes no character from
// INPUT, and nothing is read before the program asks for it.
void start_reading(f_text* f) {
  attach(f, f->console_input ? stdin : open_input(f->name));
  if (f->console_input) std::clearerr(stdin);
  if (f->console_input && f != &f_inpu) {
    f->eoln = true;
    f->win.dow = ' ';
  } else if (f->stream) {
    f_getc(f);
  }
}

void start_writing(f_text* f, std::FILE* console = stdout) {
  attach(f, f->console_output ? console : open_output(f->name));
}

void start_temporary(f_text* f) {
  set_place(f, false);
  if (f->temporary) return start_writing(f);
  std::string name;
  std::FILE* const stream = b_tmpf(name);
  store_name(f, name);
  f->temporary = f->bound = stream != nullptr;
  attach(f, stream);
}

// The name in a string, which ends at the first character 0. A temporary string is released.
std::string take_name(s_trng file) {
  const StringArgument name(file);
  return std::string(name.text().substr(0, name.text().find('\0')));
}

}  // namespace

extern "C" void f_rset(f_text* f, const char* variable, const char* file) {
  const Frame frame("f_rset");
  close_for(f, Access::Read);
  if (choose_place(f, variable, file, "\nEnter filename for input : ")) start_reading(f);
}

extern "C" void f_srse(f_text* f, s_trng file) {
  const Frame frame("f_srse");
  close_for(f, Access::Read);
  if (bind(f, take_name(file).c_str(), longest_string_name)) start_reading(f);
}

extern "C" void f_rwri(f_text* f, const char* variable, const char* file) {
  const Frame frame("f_rwri");
  close_for(f, Access::Write);
  if (!file && !f->bound && options.no_prompts) {
    start_temporary(f);
  } else if (choose_place(f, variable, file, "\nEnter filename for output : ")) {
    start_writing(f);
  }
  f->eof = true;
}

extern "C" void f_rwrn(f_text* f, a_intg kind) {
  const Frame frame("f_rwrn");
  close_for(f, Access::Write);
  switch (Kind(kind)) {
    case Kind::Console:
    case Kind::ErrorOutput:
      if (bind(f, "")) start_writing(f, Kind(kind) == Kind::Console ? stdout : stderr);
      return;
    case Kind::Temporary: return start_temporary(f);
    case Kind::CommandLine:
      if (bind(f, f->argument ? f->argument : "")) start_writing(f);
      return;
  }
  raise(Trap::File, {Message::BadRewriteKind, kind, f->name});
}

extern "C" void f_free(f_text* f) {
  if (is_on_console(f)) return;
  close(f);
  drop_temporary(f);
}

extern "C" a_bool f_sexs(s_trng file) {
  const Frame frame("f_sexs");
  const std::string name = take_name(file);
  if (name.empty()) {
    raise(Trap::File, {Message::EmptyFileName});
    return false;
  }
  std::FILE* const stream = open_input(name.c_str());
  if (!stream) return false;
  close_stream(stream);
  return true;
}

extern "C" a_intg f_ok24(f_text* f, s_trng file, a_intg level) {
  const Frame frame("f_ok24");
  const std::string name = take_name(file);
  if (!f->text) {
    refuse(f, Message::NotATextFile);
  } else if (name.empty()) {
    raise(Trap::File, {Message::EmptyString});
  } else if (name.size() > longest_string_name) {
    raise(Trap::File, {too_long_for(longest_string_name), name.c_str()});
  } else {
    close_for(f, Access::Read);
    drop_temporary(f);
    const a_intg found = b_ok24(f, name, level);
    if (found != 0) f_getc(f);
    return found;
  }
  return 0;
}

}  // namespace rts
