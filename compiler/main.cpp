// korc: translates a program or a module of the dialect into C. This is the list of its phases.
#include <cstdio>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "compiler/cgen/generate.h"
#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/environment.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/names.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/lex/lexer.h"
#include "compiler/frontend/parse/unit.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/tree/dump.h"

namespace korc {
namespace {

constexpr char version[] = "28.02.91";

void tell_environment(const EnvironmentFile& environment) {
  if (!environment.found) {
    std::printf(" environment file %s   n o t   found.\n", environment.path.c_str());
  } else if (option.verbose.on) {
    std::printf(" environment file %s found.\n", environment.path.c_str());
  }
}

// The files of the last compilation that this one replaces.
void remove_old_output() {
  remove_file(linkinfoname());
  if (!option.remove_old_files) return;
  remove_file(cfname());
  remove_file(hfname());
}

void tell_analysis() {
  if (error_count() > 0) std::printf("%d errors found\n", error_count());
  if (!option.verbose.on) return;
  const int suppressed = message_count() - error_count();
  if (!option.warnings.on && suppressed > 0) std::printf("%d warnings suppressed\n", suppressed);
  std::printf("Analysis complete\n");
}

// Option t always wants C; otherwise option c decides, if it was given; otherwise the errors do.
bool wants_code() {
  if (option.terminal.on) return true;
  if (option.code.given) return option.code.on;
  return error_count() == 0;
}

[[noreturn]] void compile(std::span<char*> arguments) {
  std::set_new_handler(nomemory);

  const EnvironmentFile environment = readenv();
  const std::optional<std::string> source_name = options(arguments);
  tell_environment(environment);

  srcnames(source_name);
  start_diagnostics();
  if (option.verbose.on)
    std::printf("Compiling %s with KORVEX version %s\n", srcfname().c_str(), version);

  srcopen(srcfname());
  nameinit();
  stdenvinit();
  opinit();
  remove_old_output();

  binnode* unit = parse_unit();
  if (option.dump.on) bindump(unit);
  tell_analysis();

  if (wants_code()) {
    current_position = {.line = 0, .column = 1};
    generate(unit);
    if (option.verbose.on) std::printf("Code generation complete\n");
  }
  compend();
}

}  // namespace
}  // namespace korc

int main(int argc, char** argv) { korc::compile(std::span(argv, static_cast<std::size_t>(argc))); }
