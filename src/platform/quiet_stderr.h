#pragma once

namespace ballast {

// While it lives, what the process writes to stderr goes nowhere: the system's sound and display
// libraries print pages of their own while they look for a device, and the game says in one line
// what came of it (the fuzz tools quiet the store's notices so).
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace ballast
