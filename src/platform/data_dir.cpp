#include "platform/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ballast {
namespace {

// An environment folder counts only when set to an absolute path, as the XDG rules say.
const char* absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string homeDir() {
  if (const char* home = absoluteEnv("HOME")) return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

std::string gameDataDir() {
  std::string base;
  if (const char* xdg = absoluteEnv("XDG_DATA_HOME")) {
    base = xdg;
  } else {
    const std::string home = homeDir();
    if (home.empty()) return "";
    base = home + "/.local/share";
  }
  const std::string dir = base + "/ballast";
  // A folder that cannot be made shows up when the store fails to open there.
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

}  // namespace ballast
