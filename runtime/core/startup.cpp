// The start and the end of a compiled program, and the run-time options on its command line.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "runtime/core/flags.h"
#include "runtime/core/info.h"
#include "runtime/core/options.h"
#include "runtime/core/trace.h"

namespace rts {
namespace {

struct Switch {
  std::string_view name;
  bool* flag;
};
constexpr Switch switches[] = {
    {"-pp", &options.print_parameters},  {"-sz", &options.signed_zero},
    {"-tf", &options.no_prompts},        {"-tb", &options.brief_trace},
    {"-cc", &options.check_conversions},
};

bool toggle_switch(std::string_view argument) {
  for (const auto& [name, flag] : switches) {
    if (argument != name) continue;
    *flag = !*flag;
    return true;
  }
  return false;
}

void toggle_traps(std::string_view letters) {
  constexpr std::string_view class_letters = "idoux";  // in the order of Exception
  for (const char letter : letters) {
    const std::size_t index = class_letters.find(letter);
    if (index != class_letters.npos) set_enabled(Exception(index), !enabled(Exception(index)));
  }
}

// Carries the argument out if it is a run-time option, and says whether it was.
bool b_popt(std::string_view argument, const char* program) {
  constexpr std::string_view ieee = "-ieee", info = "-info";
  const Frame frame("b_popt");
  if (argument == "-tr")
    set_tracing(!e_tracing);
  else if (argument == "-vn")
    std::puts("KORVEX Runtime Version 1991-02-01");
  else if (argument.starts_with(ieee))
    toggle_traps(argument.substr(ieee.size()));
  else if (argument.starts_with(info))
    show_information(argument.substr(info.size()), program);
  else if (!toggle_switch(argument))
    return false;
  if (argument == "-pp") std::putchar('\n');  // the list of parameters begins on a line of its own
  if (argument == "-tb") set_tracing(e_tracing);  // other frames count towards the depth now
  return true;
}

}  // namespace

extern "C" void f_init(a_intg argc, char** argv) {
  const Frame frame("f_init");
  for (const Exception exception :
       {Exception::Overflow, Exception::Invalid, Exception::DivisionByZero})
    set_enabled(exception, true);

  std::size_t kept = 0;
  for (a_intg i = 1; i < argc; ++i)
    if (!b_popt(argv[i], argv[0])) argv[++kept] = argv[i];
  binding = {.active = true, .arguments = {argv + 1, kept}};
}

extern "C" void f_eofp() {
  binding.active = false;
  if (!options.print_parameters) return;
  std::putchar('\n');
  std::exit(EXIT_SUCCESS);
}

extern "C" void a_exit(a_intg code) {
  const Frame frame("a_exit");
  std::exit(code);
}

extern "C" a_intg a_clck() {
  constexpr std::clock_t ticks_per_millisecond = CLOCKS_PER_SEC / 1000;
  return a_intg(std::clock() / ticks_per_millisecond);
}

}  // namespace rts
