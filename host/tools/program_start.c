/* What link adds to every program: the place of its system files, and room for deep recursion. */
#include <sys/resource.h>

enum { stack_bytes = 512 << 20 };

/* Takes the place of the run-time library's default. */
const char b_sysd[] = SYSTEM_DIRECTORY;

/* The stack grows on demand up to whatever the limit is then, so the room is free until used. */
__attribute__((constructor)) static void raise_stack_limit(void) {
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur >= stack_bytes) return;
  limit.rlim_cur = limit.rlim_max < stack_bytes ? limit.rlim_max : stack_bytes;
  setrlimit(RLIMIT_STACK, &limit);
}
