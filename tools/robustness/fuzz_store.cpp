// Fuzz target: the saved-game loader, each input the bytes of a store file opened, read and written.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs_store.h"
#include "platform/quiet_stderr.h"

namespace {

// A folder of this process's own, emptied after every input (moved-aside files, logs), gone at exit.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ballast-fuzz-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

const std::string& folder() {
  static const Folder dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (folder().empty()) return 0;
  const std::string path = folder() + "/career.db";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    // Every broken input tells of its moved file; a run of millions would bury any real report
    // (robustness.sh sends sanitizer reports to files, so they are kept).
    const ballast::QuietStderr quiet;
    ballast::PrefStore store(path);
    store.typeOf("numBoatS");
    store.getInt("lng");
    store.getFloat("effectBoatsmanS");
    store.getString("weapon1S");
    const ballast::PrefStore::Batch batch(store);
    store.setInt("lng", store.getInt("lng") + 1);
    store.setString("weapon1S", "1110");
  }
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), ignored))
    std::filesystem::remove(entry, ignored);
  return 0;
}
