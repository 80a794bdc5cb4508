#include <benchmark/benchmark.h>

#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "ratio_reporter.h"
#include "maps/scenario.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"

namespace {

using namespace ballast;

// The game creates the boat one second after the start; the measured frames come after it.
constexpr double kSettleSeconds = 1.5;
// Game time runs this many times faster than real time, as the tactical map drives it.
constexpr float kTimeScale = 10;
constexpr const char* kBaseline = "loneBoat";

// The largest convoy, at its six places in open water 300 units off the port the boat starts in.
struct ConvoyShip {
  const char* templateName;
  Vec3 at;
};
constexpr ConvoyShip kConvoy[] = {{"suh1Pref", {58, 470, -265}},     {"suh2Pref", {98, 470, -265}},
                                  {"suh2Pref", {58, 470, -315}},     {"ugolshikPref", {98, 470, -315}},
                                  {"tral2Pref", {18, 470, -290}},    {"tral1Pref", {138, 470, -290}}};

// Headless frames of the game scene with the boat and the given ships; game_x_real is game seconds per real second.
void simulate(benchmark::State& state, bool convoy) {
  const ScratchDir dir;
  HeadlessBackend backend;
  SessionOptions options;
  options.storePath = dir.path() + "/career.db";
  GameSession session(backend, options);
  if (std::string error; !session.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  if (convoy) {
    Scenario::speedConvoi = 0.45f;
    for (const ConvoyShip& s : kConvoy)
      if (const GameObject* t = scene.findTemplate(s.templateName)) scene.instantiate(*t, s.at, Quat(1, 0, 0, 0));
  }
  scene.time().timeScale = kTimeScale;
  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(backend.frameTime());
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
