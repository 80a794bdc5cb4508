#include <benchmark/benchmark.h>

#include <vector>

#include "convoy_layout.h"
#include "fresh_game.h"
#include "ratio_reporter.h"
#include "boat/button_manager.h"
#include "game/controllers.h"
#include "maps/scenario.h"
#include "platform/scene.h"

namespace {

using namespace ballast;

// The game creates the boat about a second after the start and the camera rig takes it up a second later.
constexpr double kSettleSeconds = 2.5;
// Game time runs this many times faster than real time, as the tactical map drives it.
constexpr float kTimeScale = 10;
// Frames measured: 100 s of game time at that scale, inside a torpedo's run and short of the convoy.
constexpr int kFrames = 600;
constexpr const char* kBaseline = "loneBoat";

// Headless frames of the game scene with the boat, the convoy if asked and `torpedoes` running from a spread of
// points ahead of the boat; game_x_real is game seconds per real second.
void simulate(benchmark::State& state, bool convoy, int torpedoes) {
  bench::FreshGame game;
  if (!game.start(state)) return;
  GameSession& session = game.session;
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  if (convoy) {
    Scenario::speedConvoi = 0.45f;
    state.counters["ships"] = bench::spawnConvoy(scene, bench::kConvoyCentre);
  }
  const ButtonManager* helm = controller<ButtonManager>(scene);
  if (torpedoes > 0 && (!helm || !helm->torpPref)) {
    state.SkipWithError("no torpedo template");
    return;
  }
  for (int i = 0; i < torpedoes; ++i) {
    const Vec3 at(static_cast<float>(i) * 3.0f - 4.5f, ButtonManager::highWater - 0.35f, -5.0f);
    scene.instantiate(*helm->torpPref, at, quatFromEuler(Vec3(0, 200, 0)));
  }
  scene.time().timeScale = kTimeScale;
  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(game.backend.frameTime());
  state.counters["game_x_real"] = benchmark::Counter(scene.time().time - gameStart, benchmark::Counter::kIsRate);
  std::vector<GameObject*> running;
  scene.findAllWithTag("Torpeda", running);
  state.counters["torpedoes_running"] = static_cast<double>(running.size());
}

void loneBoat(benchmark::State& state) { simulate(state, false, 0); }
BENCHMARK(loneBoat)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void sixShipConvoy(benchmark::State& state) { simulate(state, true, 0); }
BENCHMARK(sixShipConvoy)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void convoyAndFourTorpedoes(benchmark::State& state) { simulate(state, true, 4); }
BENCHMARK(convoyAndFourTorpedoes)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ballast::bench::runRelativeTo(kBaseline, argc, argv); }
