#pragma once

namespace ballast::render {

// Keeps the CPU at most one frame ahead of the GL: without a display's vertical sync nothing else
// stops queued frames from piling up in memory (a software GL happily queues gigabytes).
class FrameThrottle {
 public:
  FrameThrottle() = default;
  FrameThrottle(const FrameThrottle&) = delete;
  FrameThrottle& operator=(const FrameThrottle&) = delete;
  ~FrameThrottle();
  // Call after each swap: waits until the frame before this one is drawn.
  void frameSubmitted();

 private:
  void* pending_ = nullptr;  // the GL fence of the last frame
};

}  // namespace ballast::render
