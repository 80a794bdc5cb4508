#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/headless/headless_backend.h"
#include "platform/object_ref.h"

namespace ballast::testing {

// The probe's fields, declared the way the game's controllers declare theirs.
#define PROBE_FIELDS(X)                    \
  X(shared, int, count, 0)                 \
  X(shared, float, level, 0.25f)           \
  X(shared, std::string, label, "start")   \
  X(shared, Vec3, point, 0.0f)             \
  X(shared, int, rolled, 0)                \
  X(shared, Ref<GameObject>, target)       \
  X(own, int, hits, 0)                     \
  X(own, float, speed, 1.5f)               \
  X(own, bool, armed, false)               \
  X(own, Color32, tint, 10, 20, 30, 40)    \
  X(own, std::string, lastTag)             \
  X(own, std::string, lastName)            \
  /* the store's "boot" when the scene was built */ \
  X(own, int, bootValue, 0)                \
  /* the first gameplay draw after the scene was built */ \
  X(own, int, firstDraw, 0)                \
  X(own, Ref<GameObject>, partner)

// A small registered controller for runner tests: class-wide and instance fields, operations, hooks.
class Probe : public ComponentOf<Probe> {
 public:
  std::string_view className() const override { return "Probe"; }
  void awake() override;
  void update(float) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(PROBE_FIELDS)
  std::vector<std::string> touchPhases;  // what each frame saw of touch 0

  void clicked() { ++hits; }
  void announce();
  void roll();
  // Not built yet: the runner says so when it is called.
  void unbuilt();
};

// Registers Probe and a class whose host object does not exist ("Stray" on "nowhere"); once.
void registerProbe();
// Builds scrObj (Probe), player (tag Player, Rigidbody, Probe, child Periscope),
// MainCamera (Camera), the canvas with Panel/Fire (a button calling Probe.clicked, label "Fire"),
// Panel/Volume (a slider), Hidden (an inactive image), and the template shellPref.
bool buildProbeScene(Scene& scene, std::string& error);

// A started headless session on the probe scene and a fresh store, with an interpreter.
struct ProbeSession {
  ProbeSession();
  ~ProbeSession();
  ScratchDir dir;
  HeadlessBackend backend;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<CommandInterpreter> commands;
  CommandResult operator()(std::string_view line) { return commands->execute(line); }
  Scene& scene() { return session->scene(); }
};

// Options of a session on the probe scene with its store in a folder.
SessionOptions probeOptions(const ScratchDir& dir);

}  // namespace ballast::testing
