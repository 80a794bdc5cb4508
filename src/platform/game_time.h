#pragma once

namespace ballast {

// Fixed physics step of game time, seconds.
inline constexpr float kFixedStep = 0.02f;

// The clocks the rules read: game time (scaled), frame and step times, real time.
struct GameTime {
  double time = 0;          // game seconds since the scene started
  float deltaTime = 0;      // scaled time of the current frame
  float fixedDeltaTime = kFixedStep;
  float timeScale = 1;
  double realTime = 0;      // unscaled seconds since the scene started
  long long frameCount = 0;
  long long stepCount = 0;
  bool inFixedStep = false;  // deltaTime reads the step time while a physics step runs
  // Frame time as the current hook sees it (step time inside a physics step).
  float delta() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace ballast
