#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"

namespace {

using namespace ballast;

// The game creates the boat one second after the start; the measured frames come after it.
constexpr double kSettleSeconds = 1.5;

double peakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

// Headless frames of the whole game scene; game_x_real is simulated game seconds per real second.
void headlessFrames(benchmark::State& state) {
  const ScratchDir dir;
  HeadlessBackend backend;
  SessionOptions options;
  options.storePath = dir.path() + "/career.db";
  GameSession session(backend, options);
  if (std::string error; !session.start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const double rssAfterBuild = peakRssMegabytes();
  session.run(kSettleSeconds);
  Scene& scene = session.scene();
  scene.time().timeScale = static_cast<float>(state.range(0));

  const double gameStart = scene.time().time;
  for (auto _ : state) session.frame(backend.frameTime());
  state.counters["game_x_real"] = benchmark::Counter(scene.time().time - gameStart, benchmark::Counter::kIsRate);
  state.counters["peak_rss_after_build_MB"] = rssAfterBuild;
  state.counters["peak_rss_MB"] = peakRssMegabytes();
}
BENCHMARK(headlessFrames)->ArgName("timeScale")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
