#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/world_math.h"

namespace ballast {

// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide look: fog, sky material and ambient light.
struct RenderSettings {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  int skybox = 0;  // index of the sky material
  Color ambient{0.4f, 0.4f, 0.45f, 1};
};

// The device: screen size and orientation, the awake setting, the version and quitting.
struct Screen {
  int width = 1280;
  int height = 720;
  int orientation = 0;  // 0 landscape left, 1 landscape right
  bool neverSleep = false;
  bool quitRequested = false;
  std::string version = "0.1.0";
};

// One finger (or the mouse) on the screen, in screen pixels with the origin at the lower left.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};
  Phase phase = Phase::Began;
};

// Pointer and touch state of the current frame.
struct InputState {
  Vec2 pointer{0.0f};
  bool pointerHeld = false;
  std::vector<Touch> touches;
};

// Master volume of everything the listener hears.
struct AudioListenerState {
  float volume = 1;
};

}  // namespace ballast
