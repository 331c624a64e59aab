// The way from the source to the listing and back.
#include "shell/listing.h"

#include <cstdio>
#include <filesystem>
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

// Makes the source of the last diagnostics the current file, if that can be done.
bool switch_to_listed_source() {
  const std::vector<std::string> lines = read_lines(diagnostics_file);
  if (lines.empty()) {
    std::printf(" No listing to edit\n");
    return false;
  }
  const std::string name = without_extension(lines.front(), configuration.source_extension);
  return name == host::file_argument(files.current.name) || switch_to_file(name);
}

bool create_listing(const std::string& listing) {
  std::printf("\nCreating KORVEX listing file\n");
  return check_return_code("Listing generator",
                           run_tool(configuration.full_lister, {"OUTPUT=" + listing}).code);
}

bool confirm_rebuild(const std::string& source, const std::string& listing) {
  std::printf("Do you really want your Pascal Source file  %s\n", source.c_str());
  std::printf(" to be reconstructed from the listing file  %s ?", listing.c_str());
  return answer_begins_with('y');
}

// The copy is made once, and so keeps the text from before a series of attempts at mending. The
// source itself stays in place in case the rebuild fails.
bool save_source(const std::string& name) {
  if (files.saved_source == name) return true;
  const std::string copy = name + configuration.saved_extension;
  std::printf("\nSaving old pascal source to %s\n", copy.c_str());
  std::error_code failed;
  fs::copy_file(name + configuration.source_extension, copy, fs::copy_options::overwrite_existing,
                failed);
  if (failed)
    std::printf("Failed to save source file\n");
  else
    files.saved_source = name;
  return !failed;
}

void rebuild_source(const std::string& source, const std::string& listing) {
  const int code = run_tool(configuration.source_rebuilder, {listing, source}).code;
  if (check_return_code("Source rebuilder", code))
    std::printf("\nPascal source %s updated\n", source.c_str());
}

}  // namespace

void make_listing() {
  if (!switch_to_listed_source()) return;
  const std::string& name = files.current.name;
  const std::string source = name + configuration.source_extension;
  const std::string listing = name + configuration.listing_extension;
  if (!create_listing(listing)) return;
  edit_file(listing);
  if (!confirm_rebuild(source, listing))
    screen.read = true;
  else if (save_source(name))
    rebuild_source(source, listing);
}

}  // namespace vint
