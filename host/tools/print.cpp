// print <file>
//
// Hands the file to the system's print spooler.
#include "host/process.h"
#include "host/tools/tool.h"

int main(int argc, char** argv) {
  if (argc != 2) host::fail("usage: print <file>");
  for (const char* spooler : {"lp", "lpr"}) {
    const int code = host::run({spooler, host::file_argument(argv[1])}).code;
    if (code != host::not_started) return code;
  }
  host::fail("there is neither lp nor lpr to print with");
}
