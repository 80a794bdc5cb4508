#include <benchmark/benchmark.h>

#include "convoy_at_sea.h"
#include "fresh_game.h"
#include "ratio_reporter.h"
#include "maps/scenario.h"
#include "platform/scene.h"

namespace {

using namespace ballast;

// The game creates the boat one second after the start; the measured frames come after it.
constexpr double kSettleSeconds = 1.5;
// Game time runs this many times faster than real time, as the tactical map drives it.
constexpr float kTimeScale = 10;
constexpr const char* kBaseline = "loneBoat";

// Headless frames of the game scene with the boat and the given ships; game_x_real is game seconds per real second.
void simulate(benchmark::State& state, bool convoy) {
  bench::FreshGame game;
  if (!game.start(state)) return;
  GameSession& session = game.session;
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  if (convoy) {
    Scenario::speedConvoi = 0.45f;
    for (const bench::ConvoyShip& s : bench::kLargestConvoy)
      if (const GameObject* t = scene.findTemplate(s.templateName)) scene.instantiate(*t, s.at, Quat(1, 0, 0, 0));
  }
  scene.time().timeScale = kTimeScale;
  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(game.backend.frameTime());
  state.counters["game_x_real"] = benchmark::Counter(scene.time().time - gameStart, benchmark::Counter::kIsRate);
}

void loneBoat(benchmark::State& state) { simulate(state, false); }
BENCHMARK(loneBoat)->Unit(benchmark::kMicrosecond);

void sixShipConvoy(benchmark::State& state) { simulate(state, true); }
BENCHMARK(sixShipConvoy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ballast::bench::RatioReporter reporter(kBaseline);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
