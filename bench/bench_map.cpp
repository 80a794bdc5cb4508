#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "convoy_layout.h"
#include "offscreen_main.h"

#include "ratio_reporter.h"
#include "dock/office.h"
#include "maps/chart_frame.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/prefs_store.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/sdl_gl/windowed_backend.h"
#include "boat/button_manager.h"
#include "platform/ui/widgets.h"
#include "scene/build_scene.h"
#include "shell/menu.h"

namespace ballast {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrame = 1.0f / 60;
// The tactical bench's convoy lies this far south of the boat: its escort does not reach the boat in the run.
constexpr float kConvoyOff = 400;
// Frames the tactical benches measure.
constexpr int kTacticalFrames = 600;

// The game at sea off Sevastopol, played headless or through a window.
struct Game {
  PrefStore store{":memory:"};
  Scene scene;
  std::unique_ptr<Backend> window;
  Map* map = nullptr;

  // Off Sevastopol, or left where the game starts, in open water, when `inPort` is false.
  bool open(benchmark::State& state, bool windowed, bool inPort = true) {
    static const bool registered = (registerGame(Registry::instance()), true);
    (void)registered;
    Registry::instance().resetStatics();
    scene.setPrefs(&store);
    scene.screen().width = kWidth;
    scene.screen().height = kHeight;
    std::string error;
    if (!buildScene(scene, error)) return state.SkipWithError(error.c_str()), false;
    if (windowed) {
      window = makeWindowedBackend({kWidth, kHeight, false});
      if (!window->init(error)) return state.SkipWithError(error.c_str()), false;
    }
    map = scene.find("scrObj")->get<Map>();
    play(1.5f);
    if (!inPort) return play(1.5f), true;
    map->terrainBlack();
    Menu::blackSeaMap = true;
    Menu::port = 2;
    scene.find("scrObj")->get<Office>()->createSub();
    play(1.5f);
    return true;
  }

  void frame() {
    if (window) window->pollEvents(scene);
    scene.frame(kFrame);
    if (window) window->present(scene);
  }

  void play(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) frame();
  }

  // Opens the map, holds the encounters off and draws a route of 19 waypoints out to the south-west.
  void sailOnMap() {
    map->buttonMap();
    play(10);
    map->timeAir = map->timeConvoi = 1e9;
    const Vec3 chart(scene.find("mapObj")->get<Widget>()->anchoredPosition, 0);
    auto waypoint = [&](float x, float y) {
      map->mousePos = chart + (Vec3(x, y, 0) - kChartCentre) * map->mapScale;
      map->paintPoint();
    };
    waypoint(2100, 2090);
    for (int k = 0; k < 18; ++k) waypoint(2090.0f - 15.0f * k, 2060.0f - 20.0f * k);
  }
};

void BM_SeaFrame(benchmark::State& state) {
  Game g;
  if (!g.open(state, true)) return;
  g.play(2);
  for (auto _ : state) g.frame();
}

// The map screen with the whole route drawn; the icon stands still so the route stays 19 points long.
void BM_MapScreenFrame(benchmark::State& state) {
  Game g;
  if (!g.open(state, true)) return;
  g.sailOnMap();
  g.map->moveSpeed = 0;
  g.play(1);
  state.counters["waypoints"] = g.map->curNumPoint - 1;
  for (auto _ : state) g.frame();
}

// One game day (17 s) of travel on the map, headless, in frames of 1/60 s.
void BM_HeadlessMapDay(benchmark::State& state) {
  Game g;
  if (!g.open(state, false)) return;
  g.sailOnMap();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    g.play(g.map->dateDelay);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_real_day"] = seconds / static_cast<double>(state.iterations()) / g.map->dateDelay;
  state.counters["waypoints_left"] = g.map->curNumPoint - 1;
}

// The tactical map open in open water over the largest convoy and its escort out of reach south of the boat, its
// time slider at `scale`: frame cost, game seconds per real second unpaced, and paced at 60 frames a second
// (a grounding would put the time back to 1; scale_at_end shows it held).
void tacticalMap(benchmark::State& state, float scale) {
  Game g;
  if (!g.open(state, true, false)) return;
  Scene& s = g.scene;
  const Vec3 boat = s.find("player")->transform().position();
  const Vec3 centre(boat.x, ButtonManager::highWater, boat.z - kConvoyOff);
  int ships = bench::spawnConvoy(s, centre);
  if (const GameObject* escort = s.findTemplate(bench::kEscort)) {
    s.instantiate(*escort, centre + Vec3(0, 0, 60), Quat(1, 0, 0, 0));
    ++ships;
  }
  state.counters["ships"] = ships;
  TactikMap& map = *s.find("scrObj")->get<TactikMap>();
  map.buttonTacticOn();
  map.sliderTime->value = scale;
  map.changeTimeSlider();
  g.play(1);
  const double gameStart = s.time().time;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) g.frame();
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double game = s.time().time - gameStart, frames = static_cast<double>(state.iterations());
  state.counters["game_x_real"] = game / real;
  // a paced frame lasts at least 1/60 s
  state.counters["paced_game_x_real"] = game / (frames * std::max<double>(real / frames, kFrame));
  state.counters["scale_at_end"] = s.time().timeScale;
  state.counters["boat_alive"] = s.find("scrObj")->get<ButtonManager>()->aliveBoat;
}
void BM_TacticalMapX1(benchmark::State& state) { tacticalMap(state, 1); }
void BM_TacticalMapX10(benchmark::State& state) { tacticalMap(state, 10); }

BENCHMARK(BM_SeaFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MapScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
// 100 s of game time at x10: the escort is still far off at the end
BENCHMARK(BM_TacticalMapX1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kTacticalFrames);
BENCHMARK(BM_TacticalMapX10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kTacticalFrames);
BENCHMARK(BM_HeadlessMapDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ballast

int main(int argc, char** argv) {
  ballast::bench::RatioReporter reporter("BM_SeaFrame");
  return ballast::bench::runOffscreen(argc, argv, &reporter);
}
