#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/world_math.h"

namespace ballast {

// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

// The sky materials: clear and cloudy days, overcast, northern lights and nights.
enum class Sky : int {
  sky1,        // clear day, deep blue
  sky2,        // grey overcast, low cloud (northern day)
  sky3,        // day with scattered cumulus
  sky4,        // hazy bright day, thin high cloud
  sky5,        // warm clear afternoon
  skyNord,     // pale polar day, low sun
  lightNight,  // white night: dim blue with a bright horizon
  nightMat,    // dark night with stars
  skyN1,       // night with green northern lights
  skyN2,       // night with green and violet northern lights
  skyN3,       // overcast dark night
};

// Scene-wide look: fog, sky material and ambient light.
struct RenderSettings {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  Sky skybox = Sky::sky1;
  Color ambient{0.4f, 0.4f, 0.45f, 1};
  // What the sun and the ambient light pass through on their way to the scene: white in the open air,
  // darker and bluer under water.
  Color lightFilter{1, 1, 1, 1};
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
  // Keys pressed this frame, as codes of platform/keys.h (letters lower-case, digits '0'..'9').
  std::vector<int> keysDown;
  // Keys held down now, as the same codes.
  std::vector<int> keysHeld;
  // Text typed this frame, UTF-8 (for the console).
  std::string textTyped;
  // Mouse-wheel notches turned this frame: positive away from the player (scroll up).
  float wheel = 0;
};

// Master volume of everything the listener hears.
struct AudioListenerState {
  float volume = 1;
};

}  // namespace ballast
