// The search for installed data files such as o_msg1.h, info.txt and errtext.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/k24rts.i"

// The system directory, ending in "/", of a program that does not live in an installation. The
// library's definition is weak, so that link can name the directory it took the library from.
extern "C" const char b_sysd[];

namespace rts {

// The texts of the run-time messages. A directory that holds them is a system directory.
inline constexpr char message_file[] = "o_msg1.h";

// Opens the file for reading in the first place, from `level` down, that has it:
//
//   90 the name itself   60 $KORC_USR   50 $HOME/korc/sys/   20 $KORC_SYS   10 the system directory
//
// Gives the level of that place, or 0. Nothing is read yet, and no trap is raised.
a_intg b_ok24(f_text* f, std::string_view name, a_intg level);

// The contents of a file that is looked for in every place.
std::optional<std::string> read_system_file(std::string_view name);

}  // namespace rts
