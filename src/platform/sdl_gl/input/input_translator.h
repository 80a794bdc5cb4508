#pragma once

#include "platform/environment.h"

namespace ballast {
class Scene;
}

namespace ballast::input {

// The touch id the mouse gets while its left button is held.
inline constexpr int kMouseTouchId = -1;

// How a finger (or the held mouse) changed.
enum class FingerChange { Down, Move, Up };

// Turns window events, already free of SDL types, into the scene's input state.
class InputTranslator {
 public:
  // Starts a frame: lifted fingers are dropped, the rest stand still until they move, keys clear.
  void beginFrame(InputState& in) const;
  // The left mouse button changed at a point in pixels from the top-left corner; fromFinger when the
  // system made it from a touch, which then is already in the touches.
  void mouse(Scene& scene, FingerChange change, Vec2 topLeftPixels, bool fromFinger) const;
  // The mouse moved with no button held.
  void hover(Scene& scene, Vec2 topLeftPixels) const;
  // A finger changed at a point given in 0..1 of the window from the top-left corner.
  void finger(Scene& scene, FingerChange change, int id, Vec2 topLeftFraction) const;
  // A key went down (a code of platform/keys.h; 0 is ignored): pressed this frame, and held.
  void keyDown(InputState& in, int code) const;
  // A key came up.
  void keyUp(InputState& in, int code) const;
  // The window lost the keyboard: no key counts as held any more.
  void releaseKeys(InputState& in) const { in.keysHeld.clear(); }
  // The drawable area changed size; the screen never becomes smaller than one pixel.
  static void resize(Screen& screen, int width, int height);

 private:
  static Vec2 flip(const Screen& s, Vec2 topLeftPixels);
  static void touch(InputState& in, FingerChange change, int id, Vec2 position);
};

}  // namespace ballast::input
