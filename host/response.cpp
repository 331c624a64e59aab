// The writing of the response file; link reads it.
#include "host/response.h"

namespace host {
namespace {

// The names one to a line, each but the last followed by the continuation mark.
std::string continued_lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += std::string(1, response_continuation) + "\n";
    text += name;
  }
  return text + "\n";
}

}  // namespace

std::string response_text(const Response& response) {
  std::string text = continued_lines(response.objects) + response.program + "\n\n" +
                     continued_lines(response.libraries);
  return response.options ? text + *response.options + "\n" : text;
}

}  // namespace host
