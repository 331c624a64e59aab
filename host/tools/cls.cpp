// cls
//
// Clears the screen. Output that goes to a file or a pipe is left free of escape sequences.
#include <unistd.h>

#include <cstdio>

int main() {
  if (isatty(STDOUT_FILENO)) std::fputs("\033[H\033[2J", stdout);
}
