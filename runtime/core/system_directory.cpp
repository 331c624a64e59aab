// The system directory of this build. It has a file to itself so that a program can replace it.
#include "runtime/core/system_files.h"

extern "C" [[gnu::weak]] const char b_sysd[] = SYSTEM_DIRECTORY;
