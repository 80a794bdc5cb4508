#include "app/scratch_dir.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace ballast {

namespace {
// Folder names are "ballast-run-<pid>-XXXXXX".
constexpr std::string_view kPrefix = "ballast-run-";

std::filesystem::path tempDir() {
  std::error_code error;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : tmp;
}

// The process id in a scratch folder's name, or 0 when the name is not one of ours.
pid_t ownerOf(std::string_view name) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  name.remove_prefix(kPrefix.size());
  pid_t pid = 0;
  const auto res = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (res.ec != std::errc() || pid <= 0 || res.ptr == name.data() + name.size() || *res.ptr != '-') return 0;
  return pid;
}

bool running(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

ScratchDir::ScratchDir() {
  const std::filesystem::path tmp = tempDir();
  removeStale(tmp.string());
  std::string pattern = (tmp / (std::string(kPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int ScratchDir::removeStale(const std::string& dir) {
  int removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const pid_t pid = ownerOf(it->path().filename().string());
    std::error_code ignored;
    // Only real folders (never a link someone planted) of processes that are gone.
    if (pid == 0 || running(pid) || !it->is_directory(ignored) || it->is_symlink(ignored)) continue;
    if (std::filesystem::remove_all(it->path(), ignored) > 0 && !ignored) ++removed;
  }
  return removed;
}

}  // namespace ballast
