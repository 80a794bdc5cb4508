#include <benchmark/benchmark.h>

#include <vector>

#include "fresh_game.h"
#include "ratio_reporter.h"
#include "boat/button_manager.h"
#include "game/controllers.h"
#include "platform/scene.h"

namespace {

using namespace ballast;

// The game creates the boat about a second after the start and the camera rig takes it up a second later.
constexpr double kSettleSeconds = 2.5;
// Frames measured: 50 s of game time, well inside a torpedo's run.
constexpr int kFrames = 3000;
constexpr const char* kBaseline = "loneBoat";

// Headless frames of the game with the own boat and `torpedoes` running from a spread of points ahead of it.
void frames(benchmark::State& state, int torpedoes) {
  bench::FreshGame game;
  if (!game.start(state)) return;
  GameSession& session = game.session;
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  const ButtonManager* helm = controller<ButtonManager>(scene);
  if (!helm || !helm->torpPref) {
    state.SkipWithError("no torpedo template");
    return;
  }
  for (int i = 0; i < torpedoes; ++i) {
    const Vec3 at(static_cast<float>(i) * 3.0f - 4.5f, ButtonManager::highWater - 0.35f, -5.0f);
    scene.instantiate(*helm->torpPref, at, quatFromEuler(Vec3(0, 200, 0)));
  }
  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(game.backend.frameTime());
  state.counters["game_x_real"] = benchmark::Counter(scene.time().time - gameStart, benchmark::Counter::kIsRate);
  std::vector<GameObject*> running;
  scene.findAllWithTag("Torpeda", running);
  state.counters["torpedoes_running"] = static_cast<double>(running.size());
}

void loneBoat(benchmark::State& state) { frames(state, 0); }
BENCHMARK(loneBoat)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void fourTorpedoes(benchmark::State& state) { frames(state, 4); }
BENCHMARK(fourTorpedoes)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ballast::bench::runRelativeTo(kBaseline, argc, argv); }
