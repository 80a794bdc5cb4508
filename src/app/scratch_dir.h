#pragma once

#include <string>

namespace ballast {

// A fresh folder in the system's temporary directory, removed with everything in it when this goes.
// Its name carries the process id, so folders left by killed runs can be told apart and removed.
class ScratchDir {
 public:
  // Removes the folders of this program whose process is gone, then makes a new one.
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The folder, or empty when none could be made.
  const std::string& path() const { return path_; }

  // Removes every scratch folder in dir whose process no longer runs; returns how many went.
  static int removeStale(const std::string& dir);

 private:
  std::string path_;
};

}  // namespace ballast
