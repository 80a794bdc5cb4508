#pragma once

#include <memory>
#include <string>

namespace ballast {

class Scene;

// The frame cap that follows the display: its refresh rate, or a steady rate where it tells none.
inline constexpr int kFpsOfDisplay = -1;

// What runs a scene: the headless one for tests and scripts, the windowed one for play.
class Backend {
 public:
  virtual ~Backend() = default;
  // Prepares the backend; false with a one-line reason when it cannot run here.
  virtual bool init(std::string& error) = 0;
  // Takes input events into the scene (pointer, touches, keys, window size); false once the player quits.
  virtual bool pollEvents(Scene& scene) = 0;
  // Real seconds the coming frame covers (headless: a fixed frame step).
  virtual float frameTime() = 0;
  // Draws and sounds the scene state after a frame.
  virtual void present(Scene& scene) = 0;
  // Writes the last presented frame as a PNG; false with a reason when this backend has no picture.
  virtual bool screenshot(Scene& scene, const std::string& path, std::string& error) = 0;
  // A scene was rebuilt (restart): drop anything cached from the old one.
  virtual void sceneReplaced(Scene&) {}
};

}  // namespace ballast
