#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/texture.h"
#include "ratio_reporter.h"
#include "scene/build_terrain.h"

namespace {

constexpr const char* kBaseline = "bothCharts";

// Resident memory of the process in megabytes, with freed memory first handed back to the system.
double residentMb() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// What one load keeps alive, so its memory can be measured while it is held.
struct Charts {
  ballast::Texture2D black, barents;
};

bool loadCharts(Charts& c, std::string& error) {
  const std::string dir = std::string(BALLAST_ASSET_DIR) + "/charts/";
  return ballast::loadTexture(dir + "black_sea.png", c.black, error) &&
         ballast::loadTexture(dir + "barents_sea.png", c.barents, error);
}

// Both terrains in a scene of their own; with firstStep the physics world builds their heightfields as well.
bool loadTerrains(std::unique_ptr<ballast::Scene>& scene, bool firstStep, std::string& error) {
  scene = std::make_unique<ballast::Scene>();
  ballast::Terrains t;
  if (!ballast::buildTerrains(*scene, t, error)) return false;
  if (firstStep) scene->physics().beforeStep();
  return true;
}

// Times a load and records the resident memory that one load holds while alive.
template <class Held, class Load>
void measure(benchmark::State& state, Load load) {
  std::string error;
  const double before = residentMb();
  {
    Held held;
    if (!load(held, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.counters["rss_MB"] = residentMb() - before;
  }
  for (auto _ : state) {
    Held held;
    if (!load(held, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(held);
  }
}

void bothCharts(benchmark::State& state) { measure<Charts>(state, loadCharts); }
BENCHMARK(bothCharts)->Iterations(5)->Unit(benchmark::kMillisecond);

void bothTerrains(benchmark::State& state) {
  measure<std::unique_ptr<ballast::Scene>>(state, [](auto& s, std::string& e) { return loadTerrains(s, false, e); });
}
BENCHMARK(bothTerrains)->Iterations(5)->Unit(benchmark::kMillisecond);

void bothTerrainsWithHeightfields(benchmark::State& state) {
  measure<std::unique_ptr<ballast::Scene>>(state, [](auto& s, std::string& e) { return loadTerrains(s, true, e); });
}
BENCHMARK(bothTerrainsWithHeightfields)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ballast::bench::runRelativeTo(kBaseline, argc, argv); }
