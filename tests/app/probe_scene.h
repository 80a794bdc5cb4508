#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/headless/headless_backend.h"
#include "platform/object_ref.h"

namespace ballast::testing {

// A small registered controller for runner tests: class-wide and instance fields, operations, hooks.
class Probe : public ComponentOf<Probe> {
 public:
  std::string_view className() const override { return "Probe"; }
  void awake() override;
  void update(float) override;
  void onContact(const ContactInfo& c) override;

  static int count;
  static float level;
  static std::string label;
  static Vec3 point;
  static int rolled;
  static Ref<GameObject> target;

  int hits = 0;
  float speed = 1.5f;
  bool armed = false;
  Color32 tint{10, 20, 30, 40};
  std::string lastTag;
  std::string lastName;
  int bootValue = 0;  // the store's "boot" when the scene was built
  int firstDraw = 0;  // the first gameplay draw after the scene was built
  Ref<GameObject> partner;
  std::vector<std::string> touchPhases;  // what each frame saw of touch 0

  void clicked() { ++hits; }
  void announce();
  void roll();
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
