// The way from the source to the listing and back.
#include "shell/listing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/process.h"
#include "shell/children.h"
#include "shell/configuration.h"
#include "shell/console.h"
#include "shell/files.h"

namespace vint {
namespace {

namespace fs = std::filesystem;

constexpr const char* diagnostics_file = "errmess";

struct Listed {
  bool named_in_diagnostics;  // Otherwise the listing generator would read the terminal.
};

// Whether the line holds three integers, each after one blank or more (the first after none or
// more), and then ends or goes on after a blank: the way a diagnostic begins in errmess.
bool reads_as_diagnostic(const std::string& line) {
  size_t at = 0;
  for (int field = 0; field < 3; ++field) {
    if (field > 0 && (at >= line.size() || line[at] != ' ')) return false;
    at = std::min(line.find_first_not_of(' ', at), line.size());
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
    const size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    if (at == digits) return false;
  }
  return at == line.size() || line[at] == ' ';
}

// The unit whose source errmess names: without the "./" that the shell may have put before it for
// korc.
std::string unit_named(const std::string& source) {
  const std::string name = without_extension(source, configuration.source_extension);
  constexpr std::string_view here = "./";
  const std::string unmarked = name.substr(name.starts_with(here) ? here.size() : 0);
  return source_argument(unmarked) == source ? unmarked : name;
}

// The source of the last diagnostics, made the current file if it can be. The first line of
// errmess names it unless that line is blank or reads as a diagnostic, as the listing generator
// sees it too: then it is the current file, and the generator must be told so.
std::optional<Listed> find_listed_source() {
  const std::vector<std::string> lines = read_lines(diagnostics_file);
  if (lines.empty()) {
    std::printf(" No listing to edit\n");
    return std::nullopt;
  }
  const std::string& first = lines.front();
  if (first.find_first_not_of(' ') == first.npos || reads_as_diagnostic(first))
    return Listed{.named_in_diagnostics = false};
  if (first != source_argument(files.current.name) && !switch_to_file(unit_named(first)))
    return std::nullopt;
  return Listed{.named_in_diagnostics = true};
}

bool create_listing(const Listed& listed, const std::string& source, const std::string& listing) {
  std::printf("\nCreating KORVEX listing file\n");
  host::Command arguments = {"OUTPUT=" + listing};
  if (!listed.named_in_diagnostics) arguments.push_back("INPUT=" + source);
  return check_return_code("Listing generator",
                           run_tool(configuration.full_lister, arguments).code);
}

bool confirm_rebuild(const std::string& source, const std::string& listing) {
  std::printf("Do you really want your Pascal Source file  %s\n", source.c_str());
  std::printf(" to be reconstructed from the listing file  %s ?", listing.c_str());
  return answer_begins_with('y');
}

// The copy is made once for each unit, and so keeps the text from before a series of attempts at
// mending it. The source itself stays in place in case the rebuild fails.
bool save_source(const std::string& name) {
  const std::string unit = unit_path(name);
  if (files.saved_sources.contains(unit)) return true;
  const std::string copy = name + configuration.saved_extension;
  std::printf("\nSaving old pascal source to %s\n", copy.c_str());
  std::error_code failed;
  fs::copy_file(name + configuration.source_extension, copy, fs::copy_options::overwrite_existing,
                failed);
  if (failed)
    std::printf("Failed to save source file\n");
  else
    files.saved_sources.insert(unit);
  return !failed;
}

void rebuild_source(const std::string& source, const std::string& listing) {
  const int code = run_tool(configuration.source_rebuilder, {listing, source}).code;
  if (check_return_code("Source rebuilder", code))
    std::printf("\nPascal source %s updated\n", source.c_str());
}

}  // namespace

void make_listing() {
  const std::optional<Listed> listed = find_listed_source();
  if (!listed) return;
  const std::string& name = files.current.name;
  const std::string source = name + configuration.source_extension;
  const std::string listing = name + configuration.listing_extension;
  if (!create_listing(*listed, source, listing)) return;
  edit_file(listing);
  if (!confirm_rebuild(source, listing))
    screen.read = true;
  else if (save_source(name))
    rebuild_source(source, listing);
}

}  // namespace vint
