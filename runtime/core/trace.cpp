// The trace-back stack beyond its inline fast paths: growing, the "-tr" lines and the trace-back.
#include "runtime/core/trace.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "runtime/core/console.h"
#include "runtime/core/options.h"

a_intg e_line = 0;
a_bool e_tracing = false;
e_frame *e_floor = nullptr, *e_next = nullptr, *e_ceiling = nullptr;

namespace rts {

const char* const runtime_module = "runtime system";

namespace {

constexpr std::size_t first_stack_size = 256;
constexpr int marks_per_group = 5;

// The ends of the stack's storage.
e_frame *bottom = nullptr, *limit = nullptr;

// The number of traced frames on the stack.
int trace_depth = 0;

// Gives the inline routines the whole stack, or no room at all while every step must be traced.
void set_inline_range() {
  e_floor = e_tracing ? e_next : bottom;
  e_ceiling = e_tracing ? e_next : limit;
}

bool grow_stack() {
  const std::size_t used = e_next - bottom;
  const std::size_t size = std::max(2 * used, first_stack_size);
  auto* frames = static_cast<e_frame*>(std::realloc(bottom, size * sizeof(e_frame)));
  if (!frames) return false;
  bottom = frames;
  e_next = frames + used;
  limit = frames + size;
  return true;
}

bool in_library(const e_frame& frame) { return frame.module == runtime_module; }
bool is_traced(const e_frame& frame) {
  return e_tracing && !(options.brief_trace && in_library(frame));
}

const char* module_of(const e_frame& frame) { return frame.module ? frame.module : ""; }

void write_trace_line(const e_frame& frame, const char* event) {
  std::FILE* stream = error_output();
  std::fputs(report_prefix, stream);
  for (int i = 0; i < trace_depth; ++i) std::fputc(i % marks_per_group == 0 ? '+' : '.', stream);
  std::fprintf(stream, "%s in %s %s.\n", frame.name, module_of(frame), event);
}

// Gives false, and says so in the name of `routine`, when the stack is empty.
bool write_error_line(std::FILE* stream, const char* routine) {
  if (e_next == bottom) {
    std::fprintf(stream, "%s%s : No items in trace back stack available.\n", report_prefix,
                 routine);
    return false;
  }
  const e_frame* frame = e_next - 1;
  while (frame != bottom && in_library(*frame)) --frame;
  std::fprintf(stream, "%sERROR at line %d", report_prefix, e_line);
  if (!in_library(*frame) && frame->module) std::fprintf(stream, " in '%s'", frame->module);
  std::fputc('\n', stream);
  return true;
}

bool called_by_itself(const e_frame* frame) {
  return frame != bottom && std::string_view(frame->name) == frame[-1].name &&
         std::string_view(module_of(*frame)) == module_of(frame[-1]);
}

// The first frame, from this one outward, that is not a recursive call from this one's line.
const e_frame* start_of_recursion(const e_frame* frame) {
  const a_intg line = frame->line;
  while (called_by_itself(frame) && frame->line == line) --frame;
  return frame;
}

// Says where a frame was called from, and gives the frame with which the trace-back goes on.
const e_frame* write_call(std::FILE* stream, const e_frame* frame) {
  const e_frame* caller = frame - 1;
  const e_frame* start = options.brief_trace ? start_of_recursion(frame) : frame;
  if (start < caller) {
    std::fputs(" recursively", stream);
    caller = start;
  } else if (in_library(*caller)) {
    return caller;
  } else {
    std::fprintf(stream, " in '%s'", module_of(*caller));
  }
  if (frame->line > 0) std::fprintf(stream, " at line %d", frame->line);
  return caller;
}

}  // namespace

void e_bmsg(std::FILE* stream) { write_error_line(stream, "e_bmsg"); }

void e_back(std::FILE* stream) {
  if (!write_error_line(stream, "e_back")) return;
  for (const e_frame* frame = e_next - 1;;) {
    while (options.brief_trace && frame != bottom && in_library(frame[-1])) --frame;
    std::fprintf(stream, "%s '%s' ", report_prefix, frame->name);
    if (frame->module) std::fprintf(stream, "defined in '%s' ", frame->module);
    std::fputs("is called", stream);
    if (frame == bottom) break;
    frame = write_call(stream, frame);
    std::fputs(".\n", stream);
  }
  std::fputs(" by operating system.\n", stream);
}

void set_tracing(bool on) {
  e_tracing = on;
  trace_depth = 0;
  set_inline_range();
}

extern "C" void e_push_general(const char* name, const char* module) {
  const e_frame frame{name, module, e_line};
  if (is_traced(frame)) {
    write_trace_line(frame, "entered");
    ++trace_depth;
  }
  if (e_next != limit || grow_stack())
    *e_next++ = frame;
  else
    std::fprintf(error_output(), "%se_push : Insufficient virtual storage\n", report_prefix);
  set_inline_range();
}

extern "C" void e_popp_general() {
  if (e_next == bottom) return;
  const e_frame& frame = *--e_next;
  e_line = frame.line;
  set_inline_range();
  if (!is_traced(frame)) return;
  if (trace_depth > 0) --trace_depth;  // it may have been entered before "-tr" was read
  write_trace_line(frame, "terminated");
}

extern "C" void e_pass(const char* routine) { const Frame frame(routine); }

}  // namespace rts
