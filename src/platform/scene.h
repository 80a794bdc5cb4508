#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/game_object.h"
#include "platform/game_time.h"
#include "platform/physics_system.h"
#include "platform/random_source.h"
#include "platform/scheduler.h"

namespace ballast {

class PrefStore;
class UiSystem;

// The one scene: its objects and templates, the lifecycle, the clocks and the engine services.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The invisible object above every top-level object.
  GameObject& root() { return *root_; }
  // A new object at the top of the scene or under a parent.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // A new template: kept outside the scene, copied by instantiate.
  GameObject& createTemplate(std::string name);
  // A template by name, or null.
  GameObject* findTemplate(std::string_view name) const;
  // Every template, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& templates() const { return templates_; }
  // A copy "<name>(Clone)" of a template or object at a world placement, optionally under a parent.
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // A copy "<name>(Clone)" under a parent, keeping the original's local placement.
  GameObject& instantiateChild(const GameObject& original, GameObject& parent);

  // The active object at a slash-separated path from the top, or with a bare name at any depth; null if none.
  GameObject* find(std::string_view path) const;
  // The first active object with the tag, or null.
  GameObject* findWithTag(std::string_view tag) const;
  // Every active object with the tag, in scene order.
  void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  // Destroys an object with its children at the end of this frame, or after delay game seconds.
  void destroy(GameObject& o, float delay = 0);

  // While loading, components are awoken only when the outermost load ends (the scene is whole).
  void beginLoad();
  void endLoad();

  // Runs one frame of realDt real seconds: starts, physics steps, frame work, deferred calls, removals.
  void frame(float realDt);
  // Runs the start hooks of components that have not started yet.
  void startPending();

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  PhysicsSystem& physics() { return physics_; }
  // The gameplay random source; every rule draws from it.
  RandomSource& random() { return random_; }
  // The cosmetic random source; visuals draw from it so they never change a rule's draw.
  RandomSource& cosmetic() { return cosmetic_; }
  InputState& input() { return input_; }
  Screen& screen() { return screen_; }
  RenderSettings& render() { return render_; }
  AudioListenerState& listener() { return listener_; }
  UiSystem& ui() { return *ui_; }
  // Notes a text shown on the message line, so scripts can ask what was said.
  void noteMessage(std::string text);
  // The texts shown on the message line since the last clearMessages(), oldest first.
  const std::vector<std::string>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  // The saved game; set by the program before the scene is built.
  PrefStore& prefs() { return *prefs_; }
  void setPrefs(PrefStore* p) { prefs_ = p; }

 private:
  friend class GameObject;
  void adopt(Component& c);
  // An object was shown, hidden or moved under another parent: components may now wake or start.
  void noteHierarchyChanged() { startScanDue_ = true; }
  void awaken(Component& c);
  void fixedStep();
  void collectDestroyed(GameObject& o);
  void flushDestroyed();
  void runDelayedDestroys();
  GameObject& cloneInto(const GameObject& src, GameObject& parent, ObjectMap& map, std::vector<Component*>& made);

  std::unique_ptr<GameObject> root_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<Component*> live_;
  std::vector<Component*> updaters_;  // the live components with frame work
  std::vector<Component*> steppers_;  // the live components with step work
  std::vector<Component*> unawoken_;
  std::vector<Component*> unstarted_;
  std::vector<GameObject*> toFree_;
  struct DelayedDestroy {
    ObjectId id;
    double due;
  };
  std::vector<DelayedDestroy> delayed_;
  int loading_ = 0;
  // Whether startPending has anything to look at: set by new components and by changes of activation or
  // parenting, so frames in which nothing changed skip the walk over components on hidden objects.
  bool startScanDue_ = false;
  double accumulator_ = 0;
  GameTime time_;
  Scheduler scheduler_;
  PhysicsSystem physics_;
  RandomSource random_{1};
  RandomSource cosmetic_{7};
  InputState input_;
  Screen screen_;
  RenderSettings render_;
  AudioListenerState listener_;
  std::unique_ptr<UiSystem> ui_;
  PrefStore* prefs_ = nullptr;
  std::vector<std::string> messages_;
  mutable std::vector<GameObject*> findQueue_;  // reused by find() so a look-up does not allocate
};

}  // namespace ballast
