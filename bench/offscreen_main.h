#pragma once

#include <cstdlib>

#include <benchmark/benchmark.h>

namespace ballast::bench {

// Runs the benchmarks of a windowed program off screen and silent unless the environment says otherwise,
// so they run without a display or a sound device; a reporter, when given, prints the results.
inline int runOffscreen(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace ballast::bench
