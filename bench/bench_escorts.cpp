#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "boat/button_manager.h"
#include "enemy/gun_enemy_script.h"
#include "maps/scenario.h"
#include "platform/scene.h"
#include "convoy_layout.h"
#include "fresh_game.h"
#include "ratio_reporter.h"
#include "shell/menu.h"

namespace {

using namespace ballast;

// The game creates the boat about a second after the start and the camera rig takes it up a second later.
constexpr double kSettleSeconds = 2.5;
// Game time runs this many times faster than real time, as the tactical map drives it.
constexpr float kTimeScale = 10;
// Frames measured: 25 s of game time, while the charges are still sinking toward the floor.
constexpr int kFrames = 150;
constexpr int kCharges = 20;
constexpr const char* kBaseline = "convoyAlone";

// Two warships heading for the boat, so their mounts bear on it from the start; the boat lies surfaced 150 ahead
// of the largest convoy, beyond the reach of the armed ships' machine guns.
struct Warship {
  const char* templateName;
  Vec3 at;
  float yaw;
};
constexpr Warship kWarships[] = {{"esminets2Pref", {40, 470.3f, -125}, 68}, {"breslauPref", {120, 472.36f, -125}, 290}};
const Vec3 kBoatAt(78, 470, -110);

// Headless frames of the game scene with the convoy and, in the fight, two warships whose eleven mounts fire at
// the surfaced boat and twenty charges sinking around it; game_x_real is game seconds per real second.
void simulate(benchmark::State& state, bool fight) {
  bench::FreshGame game;
  if (!game.start(state)) return;
  GameSession& session = game.session;
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  GameObject* boat = scene.find("player");
  if (!boat) {
    state.SkipWithError("no boat");
    return;
  }
  boat->transform().setPosition(kBoatAt);
  // the shells strike the boat without sinking it, so the fight goes on for the whole measure
  Menu::demGun75 = 0;
  Scenario::speedConvoi = 0.45f;
  bench::spawnConvoy(scene, bench::kConvoyCentre);
  if (fight) {
    for (const Warship& w : kWarships)
      if (const GameObject* t = scene.findTemplate(w.templateName))
        scene.instantiate(*t, w.at, quatFromEuler(Vec3(0, w.yaw, 0)));
    // charges that only the floor sets off, spread around the boat
    if (const GameObject* charge = scene.findTemplate("depthChargePref")) {
      for (int i = 0; i < kCharges; ++i) {
        const Vec3 at = kBoatAt + Vec3(static_cast<float>(i % 5) * 2 - 4, -0.5f, static_cast<float>(i / 5) * 2 - 12);
        scene.instantiate(*charge, at, Quat(1, 0, 0, 0)).setName("0");
      }
    }
  }
  scene.time().timeScale = kTimeScale;
  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(game.backend.frameTime());
  state.counters["game_x_real"] = benchmark::Counter(scene.time().time - gameStart, benchmark::Counter::kIsRate);
  std::vector<GameObject*> found;
  scene.findAllWithTag("bomb", found);
  state.counters["charges_in_water"] = static_cast<double>(found.size());
  // a mount that has fired has drawn its scatter
  int firing = 0;
  scene.findAllWithTag("Enemy", found);
  for (const GameObject* ship : found)
    for (const Transform* part : ship->transform().children())
      if (const auto* gun = part->gameObject().get<GunEnemyScript>(); gun && gun->dispersionX != 0) ++firing;
  state.counters["mounts_fired"] = firing;
}

void convoyAlone(benchmark::State& state) { simulate(state, false); }
BENCHMARK(convoyAlone)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void convoyUnderFire(benchmark::State& state) { simulate(state, true); }
BENCHMARK(convoyUnderFire)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ballast::bench::runRelativeTo(kBaseline, argc, argv); }
