// zamb <program> <library>...
//
// Writes zamb.opt in the current directory for link: the object files that linkinfo names, in its
// order, the program and the libraries. The build and run-program link with it.
#include <fstream>
#include <string>
#include <vector>

#include "host/response.h"
#include "host/tools/tool.h"

namespace host {
namespace {

constexpr const char* link_list = "linkinfo";

std::vector<std::string> linked_objects() {
  std::ifstream file(link_list);
  if (!file) fail(std::string("cannot read ") + link_list);
  std::vector<std::string> objects;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) objects.push_back(line);
  return objects;
}

void write_response(const Response& response) {
  std::ofstream file(default_response_file);
  file << response_text(response);
  file.close();
  if (!file) fail(std::string("cannot write ") + default_response_file);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  if (argc < 3) host::fail("usage: zamb <program> <library>...");
  host::write_response({host::linked_objects(), argv[1], {argv + 2, argv + argc}, std::nullopt});
}
