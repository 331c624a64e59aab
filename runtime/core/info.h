// The run-time option "-info".
#pragma once

#include <string_view>

namespace rts {

// Writes a section of an information file to the console. `request` is what follows "-info": an
// optional ":topic" and an optional "@file". The topic defaults to `program`, the file to info.txt.
void show_information(std::string_view request, std::string_view program);

}  // namespace rts
