#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs_store.h"

namespace ballast {

class Backend;
class Scene;

// How a session starts: the saved game, the gameplay seed, the screen and what builds the scene.
struct SessionOptions {
  std::string storePath;
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  // Builds the scene, false with a reason when data it needs is missing; the game's own unless a test brings one.
  bool (*build)(Scene&, std::string&) = nullptr;
};

// The running program: the saved game and the one scene on it, which can be ended and started again.
class GameSession {
 public:
  // Opens the store at once (so a script can write into it before the start); the scene comes with start().
  GameSession(Backend& backend, SessionOptions options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Builds the scene on the store; the game's names are registered on the program's first start.
  // False with the reason when the scene lacks data it needs (the game cannot be played so).
  bool start(std::string& error);
  // Ends the scene and starts again on the same store, every class-wide field back at its start value.
  // Call it between frames, never from inside the scene's own work.
  bool restart(std::string& error);
  // Whether start() has built the scene.
  bool started() const { return scene_ != nullptr; }

  // The scene; only once started.
  Scene& scene() { return *scene_; }
  // The saved game, open from construction on.
  PrefStore& store() { return store_; }
  // What runs the frames and shows them.
  Backend& backend() { return backend_; }

  // Seeds the gameplay random source now and at every later start.
  void setSeed(uint64_t seed);
  // One frame of dt real seconds: input, the scene's frame, then the picture; false once the player quit.
  bool frame(float dt);
  // Frames at the backend's frame time for about seconds of real time; false once the player quit.
  bool run(double seconds);
  // Sees the input of each frame after it is taken and before the scene works on it (the console takes keys).
  void setInputFilter(std::function<void(Scene&)> filter) { inputFilter_ = std::move(filter); }
  // Runs after each frame is shown, outside the scene's own work (the console's commands).
  void setBetweenFrames(std::function<void()> work) { betweenFrames_ = std::move(work); }
  // Presses a key for the next frame only, as a player's quick press would.
  void pressKey(int code) { pressedKeys_.push_back(code); }
  // Whether the player closed the game (the window) during a frame.
  bool closed() const { return closed_; }

 private:
  Backend& backend_;
  SessionOptions options_;
  PrefStore store_;
  std::unique_ptr<Scene> scene_;
  bool closed_ = false;
  std::function<void(Scene&)> inputFilter_;
  std::function<void()> betweenFrames_;
  std::vector<int> pressedKeys_;
};

}  // namespace ballast
