#include "app/game_session.h"

#include "platform/backend.h"
#include "platform/environment.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "scene/build_scene.h"

namespace ballast {

GameSession::GameSession(Backend& backend, SessionOptions options)
    : backend_(backend), options_(std::move(options)), store_(options_.storePath) {
  if (!options_.build) options_.build = buildScene;
}

GameSession::~GameSession() = default;

bool GameSession::start(std::string& error) {
  static bool registered = false;
  if (!registered) {
    registerGame(Registry::instance());
    registered = true;
  }
  scene_ = std::make_unique<Scene>();
  scene_->setPrefs(&store_);
  scene_->random().seed(options_.seed);
  scene_->screen().width = options_.width;
  scene_->screen().height = options_.height;
  return options_.build(*scene_, error);
}

bool GameSession::restart(std::string& error) {
  if (scene_) {
    // A window may have been resized since the start.
    options_.width = scene_->screen().width;
    options_.height = scene_->screen().height;
  }
  scene_.reset();
  Registry::instance().resetStatics();
  const bool built = start(error);
  backend_.sceneReplaced(*scene_);
  return built;
}

void GameSession::setSeed(uint64_t seed) {
  options_.seed = seed;
  if (scene_) scene_->random().seed(seed);
}

bool GameSession::frame(float dt) {
  if (!backend_.pollEvents(*scene_)) {
    closed_ = true;
    return false;
  }
  if (inputFilter_) inputFilter_(*scene_);
  InputState& in = scene_->input();
  for (int key : pressedKeys_) {
    in.keysDown.push_back(key);
    in.keysHeld.push_back(key);
  }
  scene_->frame(dt);
  // The window reads its own keys (the frame-time overlay's) as it shows the frame: a script's key is
  // still down then, as a player's would be.
  backend_.present(*scene_);
  for (int key : pressedKeys_) {
    std::erase(in.keysDown, key);
    std::erase(in.keysHeld, key);
  }
  pressedKeys_.clear();
  if (betweenFrames_) betweenFrames_();
  return true;
}

bool GameSession::run(double seconds) {
  double elapsed = 0;
  while (true) {
    const float dt = backend_.frameTime();
    // The last frame is taken when it ends nearer the goal than stopping short would.
    if (dt <= 0 || elapsed + dt * 0.5 > seconds) return true;
    if (!frame(dt)) return false;
    elapsed += dt;
  }
}

}  // namespace ballast
