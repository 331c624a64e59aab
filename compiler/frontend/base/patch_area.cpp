// The patch area, in a file of its own so that no reader sees its values while being compiled.
#include "compiler/frontend/base/patch_area.h"

#include <string_view>

#include "host/paths.h"

namespace korc {

const PatchArea patch_area;

char directory_separator() { return patch_area.directory_separator[0]; }
char extension_separator() { return patch_area.extension_separator[0]; }

std::string patch_system_directory() {
  const std::string_view configured = patch_text(patch_area.system_directory);
  for (const std::string_view installed : {"\\k24\\", "\\korc\\sys\\", "\\korc\\", ""})
    if (configured == installed) return host::system_directory();
  return std::string(configured);
}

}  // namespace korc
