// The response file of link (zamb.opt), which vint, the build and run-program write and link reads.
// One item to a line: the object files, each but the last followed by "+"; the name of the
// program; an empty line; the libraries, each but the last followed by "+"; a line of options,
// which may be left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr char response_continuation = '+';
inline constexpr const char* default_response_file = "zamb.opt";

struct Response {
  std::vector<std::string> objects;  // ".obj" may be left out.
  std::string program;               // The executable's name without ".exe".
  std::vector<std::string> libraries;
  std::optional<std::string> options;  // None: no line of options.
};

// The text of the response file, ending in a line end.
std::string response_text(const Response& response);

}  // namespace host
