/*
 * Builds the small scene the app tests run on and gives its Probe component behaviour that leaves
 * traces in fields. probeOptions registers the classes and hands buildProbeScene to a session as
 * its build function, and ProbeSession pairs such a session with a command interpreter. Probe's
 * shared fields are static, so they outlive a session and need resetting between them.
 */
#include "probe_scene.h"

#include "platform/camera.h"
#include "platform/registry.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast::testing {

// Each awake takes one draw from the scene's random stream, so another Probe woken earlier, or any
// earlier draw, changes the firstDraw of those that follow.
void Probe::awake() {
  bootValue = scene().prefs().getInt("boot");
  firstDraw = scene().random().range(0, 1000000);
}

void Probe::update(float) {
  for (const Touch& t : scene().input().touches) {
    static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended"};
    // The phase's numeric value indexes kPhases, so the names must keep the order of the
    // enumerators.
    if (t.id == 0) touchPhases.push_back(kPhases[static_cast<int>(t.phase)]);
  }
}

void Probe::onContact(const ContactInfo& c) {
  lastTag = c.otherTag;
  lastName = c.otherName;
}

void Probe::announce() { scene().noteMessage("Smoke on the horizon."); }

void Probe::roll() { rolled = scene().random().range(0, 1000000); }

BALLAST_PENDING_OPERATIONS(Probe, unbuilt)

namespace {
// Registered only so its missing host can be asked for.
class Stray : public ComponentOf<Stray> {
 public:
  std::string_view className() const override { return "Stray"; }
  int value = 0;
  void poke() {}
};

GameObject& widget(Scene& scene, const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject& o = scene.create(name, parent);
  auto& w = o.add<Widget>();
  w.anchoredPosition = pos;
  w.sizeDelta = size;
  return o;
}
}  // namespace

void registerProbe() {
  // The registry is one per process while probeOptions runs for each session, so later calls
  // return here.
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::instance();
  BALLAST_REGISTER_FIELDS(r, Probe, PROBE_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, Probe, clicked, announce, roll);
  BALLAST_REGISTER_PENDING(r, Probe);
  r.setHost("Stray", "nowhere");
  r.addField("Stray", "value", &Stray::value);
  r.addOperation("Stray", "poke", &Stray::poke);
}

bool buildProbeScene(Scene& scene, std::string&) {
  scene.beginLoad();
  GameObject& scr = scene.create("scrObj");
  scr.add<Probe>();

  GameObject& player = scene.create("player");
  player.setTag("Player");
  player.add<Rigidbody>();
  player.add<Probe>();
  scene.create("Periscope", &player).add<Probe>();
  Probe::target = &player;

  scene.create("MainCamera").add<Camera>();

  GameObject& canvas = scene.create("Canvas");
  canvas.add<Canvas>();
  scene.ui().setCanvas(&canvas);
  GameObject& panel = widget(scene, "Panel", &canvas, Vec2(0.0f), Vec2(0.0f));
  panel.get<Widget>()->anchorMin = Vec2(0, 0);
  panel.get<Widget>()->anchorMax = Vec2(1, 1);
  // Positive y points up here, so -50 places Fire below the middle of the panel, which anchors
  // (0,0) to (1,1) stretch over the canvas.
  GameObject& fire = widget(scene, "Fire", &panel, Vec2(100, -50), Vec2(200, 100));
  fire.add<Image>().color = Color{1, 0, 0, 1};
  fire.add<Button>().onClick = Binding{&scr, "Probe", "clicked"};
  scene.create("Label", &fire).add<Text>().text = "Fire";
  GameObject& volume = widget(scene, "Volume", &panel, Vec2(0, 300), Vec2(400, 40));
  volume.add<Image>();
  volume.add<Slider>();
  GameObject& hidden = widget(scene, "Hidden", &canvas, Vec2(0.0f), Vec2(50, 50));
  hidden.add<Image>();
  hidden.setActive(false);

  scene.createTemplate("shellPref").add<Probe>();
  scene.endLoad();
  return true;
}

ProbeSession::ProbeSession() {
  session = std::make_unique<GameSession>(backend, probeOptions(dir));
  // Runs after probeOptions has registered Probe and before start, so shared values left by an
  // earlier session do not leak into this one.
  Registry::instance().resetStatics();
  std::string error;
  session->start(error);
  commands = std::make_unique<CommandInterpreter>(*session);
}

ProbeSession::~ProbeSession() = default;

SessionOptions probeOptions(const ScratchDir& dir) {
  registerProbe();
  SessionOptions o;
  o.storePath = dir.path() + "/career.db";
  o.build = buildProbeScene;
  return o;
}

}  // namespace ballast::testing
