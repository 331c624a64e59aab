// korc: translates a program or a module of the dialect into C. This is the list of its phases.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "compiler/frontend/base/sanitizer.h"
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

// korc builds up a few megabytes and frees little. Each page of a fresh heap faults when it is
// first touched, and on the virtual machine measured a fault on a small page of 4 KB took about
// 4 us, more than korc spends on a line; so the heap is asked for in one piece that the system may
// back with large pages of 2 MB. Where it will not, or under AddressSanitizer, which has a heap of
// its own, nothing changes.
void take_heap_in_large_pages() {
  if (address_sanitizer) return;
  constexpr int most_from_heap = 32 << 20;
  constexpr std::size_t reserve = std::size_t{30} << 20;  // less, so that it comes from the heap
  constexpr std::uintptr_t small_page = 4096, large_page = std::uintptr_t{2} << 20;
  mallopt(M_MMAP_THRESHOLD, most_from_heap);  // large blocks from the one heap too...
  mallopt(M_TRIM_THRESHOLD, 256 << 20);       // ...which keeps what is freed
  // The heap goes on from a small page below the boundary of a large one. The allocator's header
  // of the piece takes that small page; from the boundary on, nothing is touched before the advice.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t first = (end + small_page + large_page - 1) & ~(large_page - 1);
  if (sbrk(static_cast<std::intptr_t>(first - small_page - end)) == reinterpret_cast<void*>(-1))
    return;
  void* piece = std::malloc(reserve);
  const auto start = reinterpret_cast<std::uintptr_t>(piece);
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(large_page - 1);
  if (piece != nullptr && start >= first - small_page && start < first && first < last)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  std::free(piece);
}

[[noreturn]] void compile(std::span<char*> arguments) {
  take_heap_in_large_pages();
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
