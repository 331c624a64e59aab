// REALs written as the dialect writes them, so that a peer's output can be compared with cmp.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A REAL as the dialect writes it with x : 25 : 0: 18 digits, rounded to nearest, and an exponent
// of three digits after its sign.
inline void write_real(double x) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.17E", x);
  char* exponent_mark = std::strchr(digits, 'E');
  const int exponent = std::atoi(exponent_mark + 1);
  *exponent_mark = '\0';
  char text[64];
  std::snprintf(text, sizeof text, "%sE%c%03d", digits, exponent < 0 ? '-' : '+',
                std::abs(exponent));
  std::printf("%25s", text);
}
