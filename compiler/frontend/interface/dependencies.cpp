// The modules that a unit uses, directly or through others: their records, the order in which
// their interfaces are read, and the list of object files that a program is linked from.
#include <algorithm>
#include <deque>
#include <optional>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/base/files.h"
#include "compiler/frontend/base/options.h"
#include "compiler/frontend/interface/interface_file.h"

namespace korc {
namespace {

// Records live until korc ends, where they were made, in the order of their first naming.
std::deque<ModuleRecord> known;

// The used modules, each after those that it uses.
std::vector<ModuleRecord*> queue;

// The records whose interface file could not be read. They are never queued.
std::vector<const ModuleRecord*> missing;

bool same_name(std::string_view a, std::string_view b) { return lower_case(a) == lower_case(b); }

bool is_missing(const ModuleRecord* module) { return std::ranges::count(missing, module) > 0; }

void enqueue(ModuleRecord* module) {
  if (module->listed) return;
  module->listed = true;
  queue.push_back(module);
}

bool is_module_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '+' || c == '-';
}

ModuleRecord* follow(const std::string& name, bool global, bool direct);

// The U and u lines after the header: each names a module that this one uses itself.
void read_dependencies(ModuleRecord& module, std::string_view bytes, size_t line) {
  while (line < bytes.size() &&
         (bytes[line] == record::uses || bytes[line] == record::uses_globally)) {
    const bool global = bytes[line] == record::uses_globally;
    size_t end = line + 1;
    while (end < bytes.size() && is_module_character(bytes[end])) ++end;
    const std::string name(bytes.substr(line + 1, end - line - 1));
    if (!name.empty()) {
      ModuleRecord* used = follow(name, global, false);
      module.uses.push_back(used);
      if (module.stamp < used->stamp) report(Diag::ModuleOutOfDate, module.name);
    }
    const size_t line_end = bytes.find(part::line_end, end);
    line = line_end == std::string_view::npos ? bytes.size() : line_end + 1;
  }
}

ModuleRecord* follow(const std::string& name, bool global, bool direct) {
  check_stack();
  if (name == source_base_name()) report(Diag::CircularUse, name);
  for (ModuleRecord& module : known) {
    if (!same_name(module.name, name)) continue;
    if (global) module.global_use = true;
    if (direct) {
      module.used_directly = true;
      module.position = current_position;
    }
    if (is_missing(&module)) return &module;
    // Still being read further up: the modules use one another in a circle.
    if (!module.listed) report(Diag::CircularUse, module.name);
    enqueue(&module);
    return &module;
  }

  ModuleRecord& module = known.emplace_back();
  module.name = name;
  module.path = findmodfile(name);
  module.global_use = global;
  module.used_directly = direct;
  module.position = current_position;
  const std::optional<std::string> bytes = read_file(module.path);
  if (!bytes) {
    report(Diag::InterfaceNotFound, name);
    missing.push_back(&module);
    return &module;
  }
  const Header header = read_header(*bytes);
  module.stamp = header.stamp;
  module.version = header.version;
  read_dependencies(module, *bytes, header.end);
  enqueue(&module);
  return &module;
}

}  // namespace

void readdeps(const std::string& name, bool global) { follow(name, global, true); }

const std::vector<ModuleRecord*>& import_queue() { return queue; }

void writelinkinfo() {
  if (queue.empty()) return;
  const std::string path = linkinfoname();
  std::string lines = objfname() + "\n";
  auto add = [&lines](const ModuleRecord* module) { lines += intfobjname(module->path) + "\n"; };
  if (option.reverse_link_order) {
    std::for_each(queue.rbegin(), queue.rend(), add);
  } else {
    std::ranges::for_each(queue, add);
  }
  finish_file(create_file(path), path, lines);
}

}  // namespace korc
