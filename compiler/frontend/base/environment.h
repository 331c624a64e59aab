// The environment file k24.env: defaults for the options, two include files, the extensions and
// two directories, read before the command line.
//
// After a first line that is never read come the sections "o", "i", "e" and "p" in this order, each
// on a line that begins with its letter:
//   o  up to 17 option bytes, zero for off: the values of v l w m, the given byte of c, the values
//      of c x n d t r i s, then remove old C files, ANSI prototypes, linkinfo in reverse import
//      order, and the given byte of v;
//   i  the texts of options r and i;
//   e  the extensions of the C file, the header, the interface file, the source, the listing and
//      the object file;
//   p  the directory searched for interface files, and that of the run-time include file.
// A text is a length byte L and then L - 1 characters. A section, option byte or text that is not
// there, and a text that the line end cuts short, leave their defaults as they were.
#pragma once

#include <string>

namespace korc {

struct EnvironmentFile {
  bool found = false;
  std::string path;  // of the file read, or the last place tried
};

// Reads the first environment file along environment_paths() into the option record and the file
// settings.
EnvironmentFile readenv();

}  // namespace korc
