// The configuration block. It is defined apart from its readers, so that they really read it.
#include "shell/configuration.h"

#include "host/environment.h"
#include "host/paths.h"

namespace vint {

const Configuration configuration;

std::string default_system_directory() {
  const std::string configured = configuration.system_directory;
  return configured.empty() ? host::system_directory() : configured;
}

std::string system_directory() {
  const std::string chosen = host::variable("KORC_SYS");
  return chosen.empty() ? default_system_directory() : chosen;
}

}  // namespace vint
