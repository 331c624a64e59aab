/* A program in the manner of generated C. It shows its IEEE flags, and then writes the run-time
 * message whose number is in the environment variable MESSAGE. */
#include <stdio.h>
#include <stdlib.h>

#include "runtime/k24rts.i"

extern a_intg a_div_(a_intg a, a_intg b); /* generated C may repeat a declaration */

int main(int argc, char **argv) {
  const char *message = getenv("MESSAGE");
  a_intg mask;
  e_push("PROBE", "probe.p");
  f_init(argc, argv);
  f_eofp();
  e_line = 7;
  x_getmask(&mask);
  printf("mask %03x\n", a_div_(mask, 1));
  if (message) e_trap((a_btyp)0x00c0, 2, 0x7e00, atoi(message));
  return a_RETC;
}
