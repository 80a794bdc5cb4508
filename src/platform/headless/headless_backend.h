#pragma once

#include "platform/backend.h"

namespace ballast {

// Real seconds one headless frame covers unless told otherwise.
inline constexpr float kDefaultFrameStep = 1.0f / 60.0f;

// Runs the scene with no window, picture or sound: fixed frames, input only from the scenario runner.
class HeadlessBackend : public Backend {
 public:
  // Frames of frameStep real seconds each.
  explicit HeadlessBackend(float frameStep = kDefaultFrameStep) : frameStep_(frameStep) {}
  // Fails only for a frame step that is not a positive number.
  bool init(std::string& error) override;
  // Headless play never quits by itself; the runner decides when to stop.
  bool pollEvents(Scene& scene) override;
  // Always the fixed frame step.
  float frameTime() override { return frameStep_; }
  // Consumes what a frame produced for the senses: one-shot sounds and the touch phases it saw.
  void present(Scene& scene) override;
  // There is no picture: always false, "screenshot needs the windowed game".
  bool screenshot(Scene& scene, const std::string& path, std::string& error) override;

 private:
  float frameStep_;
};

}  // namespace ballast
