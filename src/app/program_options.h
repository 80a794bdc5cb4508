#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"

namespace ballast {

// The longest stretch of play one `run` line or --after asks for, seconds: a day.
inline constexpr double kLongestRun = 86400;
// The shortest and longest headless frame, seconds: finer never ends a run, coarser is no frame rate.
inline constexpr double kShortestFrameStep = 0.0001;
inline constexpr double kLongestFrameStep = 1;

// What the command line asks for.
struct ProgramOptions {
  bool headless = false;
  std::string script;
  std::string store;  // empty: a fresh store for scripts, the player's saved game for play
  std::optional<uint64_t> seed;
  float frameStep = kDefaultFrameStep;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string screenshot;  // windowed: write this PNG after `after` seconds of game time, then exit
  double after = 0;
  int fps = kFpsOfDisplay;  // frames per second at most; 0 uncapped
  std::string fpsLog;   // windowed: a file that gets one line of frame times per frame
  bool help = false;
};

// Reads the command line; false with a one-line reason in error.
bool parseOptions(int argc, const char* const* argv, ProgramOptions& out, std::string& error);
// The text --help prints.
std::string_view helpText();

}  // namespace ballast
