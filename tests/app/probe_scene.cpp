#include "probe_scene.h"

#include "platform/camera.h"
#include "platform/registry.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast::testing {

int Probe::count = 0;
float Probe::level = 0.25f;
std::string Probe::label = "start";
Vec3 Probe::point{0.0f};
int Probe::rolled = 0;
Ref<GameObject> Probe::target;

void Probe::awake() {
  bootValue = scene().prefs().getInt("boot");
  firstDraw = scene().random().range(0, 1000000);
}

void Probe::update(float) {
  for (const Touch& t : scene().input().touches) {
    static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended"};
    if (t.id == 0) touchPhases.push_back(kPhases[static_cast<int>(t.phase)]);
  }
}

void Probe::onContact(const ContactInfo& c) {
  lastTag = c.otherTag;
  lastName = c.otherName;
}

void Probe::announce() { scene().noteMessage("Smoke on the horizon."); }

void Probe::roll() { rolled = scene().random().range(0, 1000000); }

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
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::instance();
  r.addStatic("Probe", "count", &Probe::count);
  r.addStatic("Probe", "level", &Probe::level);
  r.addStatic("Probe", "label", &Probe::label);
  r.addStatic("Probe", "point", &Probe::point);
  r.addStatic("Probe", "rolled", &Probe::rolled);
  r.addStaticRef("Probe", "target", &Probe::target);
  r.addField("Probe", "hits", &Probe::hits);
  r.addField("Probe", "speed", &Probe::speed);
  r.addField("Probe", "armed", &Probe::armed);
  r.addField("Probe", "tint", &Probe::tint);
  r.addField("Probe", "lastTag", &Probe::lastTag);
  r.addField("Probe", "lastName", &Probe::lastName);
  r.addField("Probe", "bootValue", &Probe::bootValue);
  r.addField("Probe", "firstDraw", &Probe::firstDraw);
  r.addField("Probe", "partner", &Probe::partner);
  r.addOperation("Probe", "clicked", &Probe::clicked);
  r.addOperation("Probe", "announce", &Probe::announce);
  r.addOperation("Probe", "roll", &Probe::roll);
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
