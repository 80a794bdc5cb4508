#include <sys/resource.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "convoy_layout.h"
#include "offscreen_main.h"
#include "ratio_reporter.h"

#include "../tests/sdl_gl/sea_scene.h"
#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "platform/prefs_store.h"
#include "platform/registry.h"
#include "scene/build_scene.h"
#include "shell/menu.h"
#include "platform/sdl_gl/baseline/bare_gl_loop.h"
#include "platform/sdl_gl/render/frame_view.h"
#include "platform/sdl_gl/render/scene_gather.h"
#include "platform/sdl_gl/windowed_backend.h"

namespace ballast {
namespace {

// A window's size in pixels.
struct ScreenSize {
  int width, height;
};
constexpr int kWidth = 1280, kHeight = 720;
// The size the frame-rate goal is set for.
constexpr ScreenSize kFullHd{1920, 1080};
// How far ahead of the view the convoy's centre lies: all six ships in the picture.
constexpr float kConvoyAhead = 150;
// In the fight the warships lie this far ahead of the view and this far to either side: inside their guns' reach.
constexpr float kFightAhead = 80, kFightAcross = 30;

// The sea scene with a convoy of boxes and a fuller HUD: what a frame at sea draws.
void buildBenchScene(Scene& s) {
  testing::buildSeaScene(s);
  for (int i = 0; i < 6; ++i) {
    GameObject& ship = s.create("ship" + std::to_string(i));
    ship.transform().setPosition({-30.0f + i * 12.0f, kWaterLevel + 1, 60.0f + i * 8.0f});
    ship.add<MeshRenderer>().mesh = testing::boxMesh({4, 1.5f, 1}, {0.4f, 0.4f, 0.45f, 1});
  }
  GameObject& canvas = *s.ui().canvas();
  for (int i = 0; i < 12; ++i) {
    GameObject& b = testing::widget(s, canvas, "button" + std::to_string(i), {1, 0}, {-120.0f, 60.0f + i * 80.0f},
                                    {200, 70});
    b.add<Image>().color = {0.2f, 0.3f, 0.4f, 0.8f};
    b.add<Button>();
    auto& t = b.add<Text>();
    t.text = i % 2 ? "Торпеда" : "Periscope";
    t.fontSize = 30;
  }
}

// World-space corners of every mesh triangle the scene draws, for the bare loop to draw the same.
std::vector<Vec3> sceneTriangles(Scene& s, glm::mat4& viewProjection) {
  render::SceneItems items;
  render::gatherScene(s.root(), items);
  viewProjection = render::makeFrameView(*items.camera, kWidth, kHeight).viewProjection;
  std::vector<Vec3> corners;
  for (const render::MeshDraw& d : items.meshes)
    for (uint32_t i : d.renderer->mesh->indices) corners.push_back(Vec3(d.model * glm::vec4(d.renderer->mesh->positions[i], 1)));
  return corners;
}

// Processor seconds the whole process (the software GL's threads included) has used so far.
double processSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Frames per second, and the processor time all threads spent per frame: on a software GL the
// second is the steadier measure of work while other programs share the machine.
void frames(benchmark::State& state, double startSeconds) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["work_ms"] = (processSeconds() - startSeconds) * 1e3 / static_cast<double>(state.iterations());
}

// The game's window and renderer, or null with the benchmark marked as skipped.
std::unique_ptr<Backend> openBackend(benchmark::State& state, ScreenSize size = {kWidth, kHeight}) {
  auto backend = makeWindowedBackend({size.width, size.height, false});
  std::string error;
  if (backend->init(error)) return backend;
  state.SkipWithError(error.c_str());
  return nullptr;
}

// One frame of play: input, the game's frame, drawing.
void playFrame(Backend& backend, Scene& scene) {
  backend.pollEvents(scene);
  scene.frame(1.0f / 60);
  backend.present(scene);
}

void BM_SeaSceneFrame(benchmark::State& state) {
  Scene scene;
  buildBenchScene(scene);
  auto backend = openBackend(state);
  if (!backend) return;
  for (int i = 0; i < 10; ++i) playFrame(*backend, scene);  // the sky is painted and the sound made first
  const double start = processSeconds();
  for (auto _ : state) playFrame(*backend, scene);
  frames(state, start);
  glm::mat4 vp;
  state.counters["triangles"] = static_cast<double>(sceneTriangles(scene, vp).size() / 3);
}

void BM_BareLoopSameTriangles(benchmark::State& state) {
  Scene scene;
  buildBenchScene(scene);
  glm::mat4 vp;
  const std::vector<Vec3> corners = sceneTriangles(scene, vp);
  BareGlLoop bare;
  std::string error;
  if (!bare.open(kWidth, kHeight, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  bare.setTriangles(corners, vp);
  for (int i = 0; i < 10; ++i) bare.frame();
  const double start = processSeconds();
  for (auto _ : state) bare.frame();
  frames(state, start);
  state.counters["triangles"] = static_cast<double>(corners.size() / 3);
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Scene scene;
    buildBenchScene(scene);
    auto backend = openBackend(state);
    if (!backend) return;
    playFrame(*backend, scene);
  }
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    BareGlLoop bare;
    std::string error;
    if (!bare.open(kWidth, kHeight, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bare.frame();
  }
}

template <class T>
T* controllerOf(Scene& scene) {
  return scene.find("scrObj")->get<T>();
}

// The game's own scene on a fresh store, with its window; null with the benchmark marked as skipped.
std::unique_ptr<Backend> openGameScene(benchmark::State& state, PrefStore& store, Scene& scene,
                                       ScreenSize size = {kWidth, kHeight}) {
  static bool registered = false;
  if (!registered) registerGame(Registry::instance());
  registered = true;
  Registry::instance().resetStatics();
  scene.setPrefs(&store);
  scene.screen().width = size.width;
  scene.screen().height = size.height;
  std::string error;
  if (!buildScene(scene, error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  return openBackend(state, size);
}

// The game's own scene with its boat off Sevastopol, the camera turned toward the coast 84 units away;
// with the terrain shown, or hidden so only sea and sky are drawn.
void gameSceneAtSevastopol(benchmark::State& state, bool terrain) {
  PrefStore store(":memory:");
  Scene scene;
  auto backend = openGameScene(state, store, scene);
  if (!backend) return;
  for (int i = 0; i < 90; ++i) playFrame(*backend, scene);  // the first boat is made and taken up
  controllerOf<Map>(scene)->terrainBlack();
  Menu::blackSeaMap = true;
  Menu::port = 2;
  controllerOf<Office>(scene)->createSub();
  for (int i = 0; i < 90; ++i) playFrame(*backend, scene);
  controllerOf<Menu>(scene)->closeMenu();  // the menu would hide the coast
  scene.find("MainCamera")->get<CamMove>()->angleCam = 45;
  if (!terrain) scene.findWithTag("Terrain")->setActive(false);
  for (int i = 0; i < 120; ++i) playFrame(*backend, scene);
  const double start = processSeconds();
  for (auto _ : state) playFrame(*backend, scene);
  frames(state, start);
}
// The game's scene at its start in open water: the all-around view, or the periscope view with its eyepiece,
// dial and launcher panel over the narrow field; with the largest convoy laid out ahead of the view if asked, and
// in a fight a destroyer and the cruiser near by, their eleven mounts firing at the surfaced boat; the start's menu
// stays over it all unless put away (it hides the world, so only the menu's own frame is measured then).
void gameSceneView(benchmark::State& state, bool periscope, bool convoy = false, bool fight = false,
                   bool menuAway = false, ScreenSize size = {kWidth, kHeight}) {
  PrefStore store(":memory:");
  Scene scene;
  auto backend = openGameScene(state, store, scene, size);
  if (!backend) return;
  for (int i = 0; i < 120; ++i) playFrame(*backend, scene);  // the first boat is made and taken up
  if (menuAway) controllerOf<Menu>(scene)->closeMenu();
  if (periscope) controllerOf<ButtonManager>(scene)->periscopeButton();
  if (convoy) {
    const Transform& eye = scene.find("MainCamera")->transform();
    Vec3 ahead = eye.forward();
    ahead.y = 0;
    const Vec3 centre = eye.position() + glm::normalize(ahead) * kConvoyAhead;
    state.counters["ships"] = bench::spawnConvoy(scene, Vec3(centre.x, ButtonManager::highWater, centre.z));
    if (fight) {
      // the shells strike the boat without sinking it, so the fight goes on for the whole measure
      Menu::demGun75 = 0;
      const Vec3 side = glm::normalize(Vec3(ahead.z, 0, -ahead.x));
      const Vec3 near = eye.position() + glm::normalize(ahead) * kFightAhead;
      for (const auto& [name, across] : {std::pair{bench::kEscort, -kFightAcross}, std::pair{"breslauPref", kFightAcross}})
        if (const GameObject* t = scene.findTemplate(name))
          scene.instantiate(*t, Vec3(near.x, ButtonManager::highWater, near.z) + side * across, Quat(1, 0, 0, 0));
    }
  }
  // past the warships' start delay, so their mounts are firing when the measure begins
  for (int i = 0; i < (fight ? 300 : 60); ++i) playFrame(*backend, scene);
  const double start = processSeconds();
  for (auto _ : state) playFrame(*backend, scene);
  frames(state, start);
}
// The game's scene with the boat held at 20 m: the camera on its rig under water, with the light shafts and motes.
void BM_GameSceneUnderWater(benchmark::State& state) {
  PrefStore store(":memory:");
  Scene scene;
  auto backend = openGameScene(state, store, scene);
  if (!backend) return;
  for (int i = 0; i < 240; ++i) playFrame(*backend, scene);  // the first boat is made and taken up
  controllerOf<Menu>(scene)->closeMenu();  // the boat keeps its depth only at the helm
  controllerOf<ButtonManager>(scene)->dept20();
  if (GameObject* boat = scene.find("player")) {
    Vec3 p = boat->transform().position();
    p.y = ButtonManager::targetDept;
    boat->transform().setPosition(p);
  }
  for (int i = 0; i < 300; ++i) playFrame(*backend, scene);  // the rig follows the boat down
  if (!CamMove::downCamWater) state.SkipWithError("the camera did not go under water");
  const double start = processSeconds();
  for (auto _ : state) playFrame(*backend, scene);
  frames(state, start);
}
// The start's menu over the sea: the frame of the menu alone.
void BM_GameSceneMenuOverSea(benchmark::State& state) { gameSceneView(state, false); }
void BM_GameSceneConvoyInView(benchmark::State& state) { gameSceneView(state, false, true, false, true); }
void BM_GameSceneFightInView(benchmark::State& state) { gameSceneView(state, false, true, true, true); }
// The helm's instruments over the sea, and the periscope's, with the menu put away.
void BM_GameSceneHelmAtSea(benchmark::State& state) { gameSceneView(state, false, false, false, true); }
void BM_GameScenePeriscopeAtSea(benchmark::State& state) { gameSceneView(state, true, false, false, true); }
// The helm at sea in a 1920×1080 window.
void BM_GameSceneHelmAtSeaFullHd(benchmark::State& state) { gameSceneView(state, false, false, false, true, kFullHd); }

void BM_GameSceneCoastInView(benchmark::State& state) { gameSceneAtSevastopol(state, true); }
void BM_GameSceneSeaOnly(benchmark::State& state) { gameSceneAtSevastopol(state, false); }

BENCHMARK(BM_GameSceneMenuOverSea)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneConvoyInView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneFightInView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneHelmAtSea)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneHelmAtSeaFullHd)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameScenePeriscopeAtSea)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneUnderWater)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneCoastInView)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_GameSceneSeaOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_SeaSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_BareLoopSameTriangles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BareWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace ballast

int main(int argc, char** argv) {
  // the open sea of the start at the helm is what the other frames are measured against
  ballast::bench::RatioReporter reporter("BM_GameSceneHelmAtSea");
  return ballast::bench::runOffscreen(argc, argv, &reporter);
}
