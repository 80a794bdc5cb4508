/*
 * Each call to frameShown ends one frame: it notes when the work finished, sleeps until the next
 * start if a cap is set, then stores both durations in the rings and the log. frameStart_ carries
 * the start from one call to the next, so a frame's time is its work plus its rest. The mean and
 * the log line read what that call has just stored.
 */
#include "platform/sdl_gl/frame_pacer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace ballast {

namespace {
float millisecondsBetween(FramePacer::Clock::time_point a, FramePacer::Clock::time_point b) {
  return std::chrono::duration<float, std::milli>(b - a).count();
}
}  // namespace

FramePacer::~FramePacer() {
  if (log_) std::fclose(log_);
}

void FramePacer::setCap(int fps) { cap_ = std::max(0, fps); }

bool FramePacer::logTo(const std::string& path, std::string& error) {
  // A second call replaces the open log. If the new file cannot be opened, log_ is null and frames
  // go on unlogged.
  if (log_) std::fclose(log_);
  log_ = std::fopen(path.c_str(), "w");
  if (!log_) {
    error = "cannot write the frame log " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fputs("frame,frame_ms,work_ms\n", log_);
  return true;
}

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point lastStart, Clock::time_point now,
                                                    Clock::duration interval) {
  // With a 16 ms interval and a last start at 100, now at 110 gives 116, while now at 130 gives
  // 130.
  return std::max(lastStart + interval, now);
}

void FramePacer::frameShown() {
  const Clock::time_point workDone = Clock::now();
  if (!started_) {  // the first frame has nothing before it to measure against
    started_ = true;
    frameStart_ = workDone;
    return;
  }
  Clock::time_point start = workDone;
  if (cap_ > 0) {
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap_));
    start = nextStart(frameStart_, workDone, interval);
    std::this_thread::sleep_until(start);
    // The sleep may wake late, so the real time counts as the start and the delay is measured in
    // this frame.
    start = std::max(start, Clock::now());
  }
  newest_ = (newest_ + 1) % kHistory;
  kept_ = std::min(kept_ + 1, kHistory);
  frameMs_[static_cast<size_t>(newest_)] = millisecondsBetween(frameStart_, start);
  workMs_[static_cast<size_t>(newest_)] = millisecondsBetween(frameStart_, workDone);
  frameStart_ = start;
  ++frames_;
  if (log_) std::fprintf(log_, "%lld,%.3f,%.3f\n", frames_, lastFrameMs(), lastWorkMs());
}

float FramePacer::meanFrameMs() const {
  if (kept_ == 0) return 0;
  float sum = 0;
  // Adding kHistory keeps the index from going negative: newest_ 2 and i 5 give slot 117.
  for (int i = 0; i < kept_; ++i) sum += frameMs_[static_cast<size_t>((newest_ - i + kHistory) % kHistory)];
  return sum / static_cast<float>(kept_);
}

}  // namespace ballast
