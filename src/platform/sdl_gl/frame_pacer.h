#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

namespace ballast {

// Holds the window's frames to a rate by resting out the rest of each frame, and measures every frame.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Frame times the overlay's graph keeps.
  static constexpr int kHistory = 120;

  FramePacer() = default;
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;
  ~FramePacer();

  // Frames per second at most; 0 lets frames run as fast as they can.
  void setCap(int fps);
  int cap() const { return cap_; }
  // Writes one line per frame (frame number, frame and work milliseconds) to a file; false when it cannot.
  bool logTo(const std::string& path, std::string& error);
  // Call once the frame is shown: rests until the frame's time is up, then notes the frame.
  void frameShown();

  // When the coming frame may start: one interval after the last, never earlier than now (a late
  // frame does not make the next ones hurry to catch up).
  static Clock::time_point nextStart(Clock::time_point lastStart, Clock::time_point now, Clock::duration interval);

  // Milliseconds from one frame's start to the next, and of that the time spent working (not resting).
  float lastFrameMs() const { return frameMs_[static_cast<size_t>(newest_)]; }
  float lastWorkMs() const { return workMs_[static_cast<size_t>(newest_)]; }
  // The mean frame time over the kept history, milliseconds.
  float meanFrameMs() const;
  // The kept frame times as a ring: `newest()` is the last frame's slot, `kept()` how many are filled.
  const std::array<float, kHistory>& frameHistory() const { return frameMs_; }
  int newest() const { return newest_; }
  int kept() const { return kept_; }

 private:
  int cap_ = 0;
  bool started_ = false;
  Clock::time_point frameStart_{};
  std::array<float, kHistory> frameMs_{};
  std::array<float, kHistory> workMs_{};
  int newest_ = 0;
  int kept_ = 0;
  long long frames_ = 0;
  std::FILE* log_ = nullptr;
};

}  // namespace ballast
