/*
 * Builds a small scene in which Scenario can make encounters out of empty templates. The
 * constructor fixes the static sea and convoy values, fills the controller's template fields and
 * runs one frame. Tests then advance time with run, read what appeared through copies, and empty
 * the scene with clearCopies.
 */
#include "encounter_fixture.h"

#include "boat/button_manager.h"
#include "maps/map.h"
#include "platform/registry.h"

namespace ballast::testing {

namespace {
constexpr float kFrame = 1.0f / 60;

GameObject& bareTemplate(Scene& scene, const char* name) { return scene.createTemplate(name); }
}  // namespace

Vec3 EncounterScene::markerAt(int n) {
  // a column of pairs, 3 units off the water so the ships' height is seen to come from the sea
  const float side = n % 2 == 0 ? 8.0f : -8.0f;
  // Odd markers stand at x -8 and even ones at 8, each pair 14 units behind the last: 1 is (-8, 3,
  // 0), 2 is (8, 3, 0) and 3 is (-8, 3, -14).
  return Vec3(side, 3.0f, -14.0f * static_cast<float>((n - 1) / 2));
}

EncounterScene::EncounterScene() : scenario(scene.create("scrObj").add<Scenario>()) {
  // The registry is shared by the whole process, so the static makes later fixtures skip the
  // registration.
  static const bool registered = [] {
    Scenario::registerIn(Registry::instance());
    return true;
  }();
  (void)registered;
  ButtonManager::highWater = 470;
  ButtonManager::xPos = ButtonManager::zPos = 0;
  Map::rConvoi = 30;
  Map::angleConvoi = 0.5f;
  GameObject& formation = bareTemplate(scene, "ConvoiPref");
  for (int n = 1; n <= 6; ++n) {
    GameObject& m = formation.addChild("Sheep" + std::to_string(n));
    m.transform().setLocalPosition(markerAt(n));
  }
  scenario.prefConvoi = &formation;
  scenario.medicSheep = &bareTemplate(scene, "lay1Pref");
  scenario.lainerSheep = &bareTemplate(scene, "lay2Pref");
  scenario.suh1Sheep = &bareTemplate(scene, "suh1Pref");
  scenario.suh2Sheep = &bareTemplate(scene, "suh2Pref");
  scenario.coalSheep = &bareTemplate(scene, "ugolshikPref");
  scenario.tral1Sheep = &bareTemplate(scene, "tral1Pref");
  scenario.tral2Sheep = &bareTemplate(scene, "tral2Pref");
  scenario.kreisSheep = &bareTemplate(scene, "breslauPref");
  scenario.esmin2 = &bareTemplate(scene, "esminets2Pref");
  scenario.airGotha = &bareTemplate(scene, "gothaPref");
  scenario.airRaf = &bareTemplate(scene, "rafPref");
  run(kFrame);
}

void EncounterScene::run(float seconds) {
  // Adding a half rounds to the nearest frame, so 0.5 seconds gives 30 frames even if the division
  // lands slightly below.
  for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) scene.frame(kFrame);
}

std::vector<std::string> EncounterScene::copies() {
  std::vector<std::string> out;
  for (const Transform* t : scene.root().transform().children())
    if (!t->gameObject().isDestroyed() && t->gameObject().name().find("(Clone)") != std::string::npos)
      out.push_back(t->gameObject().name());
  return out;
}

void EncounterScene::clearCopies() {
  for (const Transform* t : scene.root().transform().children())
    if (t->gameObject().name().find("(Clone)") != std::string::npos) scene.destroy(t->gameObject());
  scene.frame(kFrame);
}

}  // namespace ballast::testing
