#include "scene/build_terrain.h"

#include <array>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "platform/colliders.h"
#include "platform/heightmap.h"
#include "platform/mesh.h"
#include "platform/scene.h"
#include "scene/terrain_catalog.h"
#include "scene/terrain_mesh.h"

namespace ballast {

namespace {
constexpr size_t kSeas = 2;

// A harbour: its port object and where it lies in its terrain's frame (the port table's placement, negated).
struct Harbour {
  const char* name;
  float x, z;
  GameObject* Terrains::*slot;
};

// A sea's terrain: its line of terrain.txt, its object, how its chart was fitted to the globe (the fit the chart
// generator in tools/charts drew it with) and its harbours.
struct SeaTerrain {
  const char* key;
  const char* object;
  GameObject* Terrains::*slot;
  bool activeAtStart;
  ChartProjection chart;
  std::array<Harbour, 3> harbours;
};

// The Barents Sea is active at start: the career starts with the Barents Sea chosen (the sea flag is false until a
// sea is picked), and the first boat is placed for it; the Black Sea's terrain there would bury the boat.
const std::array<SeaTerrain, kSeas>& seaTerrains() {
  static const std::array<SeaTerrain, kSeas> seas = {{
      {"black_sea", "terBlack", &Terrains::black, false,
       {false, {{356.3909, 13.4323}, {-4.4154, 498.3919}}, {-10343.57, -20002.74}},
       {{{"nov", 71723, 40740, &Terrains::nov},
         {"sev", 42250, 40150, &Terrains::sev},
         {"ods", 23872.6f, 58410.2f, &Terrains::ods}}}},
      {"barents_sea", "terBar", &Terrains::barents, true,
       {true, {{1.221363, 0.057926}, {-0.058595, 1.270978}}, {3251.893, 4161.933}},
       {{{"mur", 53122, 22683, &Terrains::mur},
         {"arh", 59899, 9386, &Terrains::arh},
         {"vara", 77293, 23650, &Terrains::vara}}}},
  }};
  return seas;
}

const TerrainSheet* sheetFor(const std::vector<TerrainSheet>& sheets, const char* key) {
  for (const TerrainSheet& s : sheets)
    if (s.key == key) return &s;
  return nullptr;
}

// One sea's terrain made ready away from the scene: its grid and its chunks' meshes.
struct PreparedSea {
  std::shared_ptr<HeightGrid> grid = std::make_shared<HeightGrid>();
  std::vector<std::pair<TerrainChunk, std::shared_ptr<Mesh>>> chunks;
  std::string error;
  bool ok = false;
};

// Each sample stands at the centre of its chart pixel, half a cell in from the grid's corner, so a map position
// lies in the pixel whose sample it is nearest.
float halfCell(const TerrainSheet& sheet) { return sheet.cell * 0.5f; }

void prepareSea(const std::string& folder, const TerrainSheet& sheet, const SeaTerrain& sea, PreparedSea& out) {
  HeightGrid& grid = *out.grid;
  if (!loadHeightGrid(folder + sheet.file, sheet.lowest, sheet.highest, sheet.cell, grid, out.error)) return;
  if (grid.cols != sheet.cols || grid.rows != sheet.rows) {
    out.error = "heightmap " + folder + sheet.file + " is not " + std::to_string(sheet.cols) + " x " +
                std::to_string(sheet.rows) + " samples as terrain.txt says";
    return;
  }
  const TerrainChunkPlan plan = planTerrainChunks(grid, sheet.water);
  TerrainMesher mesher(grid, plan, TerrainLook{sheet.water, sea.chart, halfCell(sheet), halfCell(sheet)});
  for (size_t i = 0; i < plan.chunks.size(); ++i)
    if (std::shared_ptr<Mesh> mesh = mesher.mesh(static_cast<int>(i))) out.chunks.emplace_back(plan.chunks[i], mesh);
  out.ok = true;
}

void buildSea(Scene& scene, const TerrainSheet& sheet, const SeaTerrain& sea, PreparedSea& prepared, Terrains& out) {
  GameObject& terrain = scene.create(sea.object);
  terrain.setTag("Terrain");
  const Harbour& first = sea.harbours.front();
  terrain.transform().setPosition(Vec3(-first.x, kWaterLevel - sheet.water, -first.z));
  for (const Harbour& h : sea.harbours) {
    GameObject& port = scene.create(h.name, &terrain);
    port.transform().setLocalPosition(Vec3(h.x, sheet.water, h.z));
    out.*h.slot = &port;
  }
  // One object per chunk, so the renderer can cull each.
  const float half = halfCell(sheet);
  for (auto& [chunk, mesh] : prepared.chunks) {
    GameObject& o = scene.create(
        "chunk" + std::to_string(chunk.row0 / kChunkCells) + "_" + std::to_string(chunk.col0 / kChunkCells), &terrain);
    o.transform().setLocalPosition(Vec3(half + static_cast<float>(chunk.col0) * sheet.cell, 0,
                                        half + static_cast<float>(chunk.row0) * sheet.cell));
    o.add<MeshRenderer>().mesh = std::move(mesh);
  }
  auto& collider = terrain.add<TerrainCollider>();
  collider.center = Vec3(half, 0, half);
  collider.grid = std::move(prepared.grid);
  terrain.setActive(sea.activeAtStart);
  out.*sea.slot = &terrain;
}
}  // namespace

bool buildTerrains(Scene& scene, Terrains& out, std::string& error, const std::string& assetDir) {
  const std::string folder = assetDir + "/terrain/";
  std::vector<TerrainSheet> sheets;
  if (!readTerrainCatalog(folder + "terrain.txt", sheets, error)) return false;
  const auto& seas = seaTerrains();
  std::array<const TerrainSheet*, kSeas> sheetOf{};
  for (size_t i = 0; i < kSeas; ++i) {
    sheetOf[i] = sheetFor(sheets, seas[i].key);
    if (!sheetOf[i]) {
      error = folder + "terrain.txt has no line for " + seas[i].key;
      return false;
    }
  }
  // The seas are read and meshed side by side (decoding the heightmaps is most of the work), and all of it
  // before anything enters the scene, so a failure leaves the scene as it was.
#ifdef __EMSCRIPTEN__
  constexpr std::launch kSidePolicy = std::launch::deferred;  // the page has one thread
#else
  constexpr std::launch kSidePolicy = std::launch::async | std::launch::deferred;
#endif
  std::array<PreparedSea, kSeas> prepared;
  std::array<std::future<void>, kSeas> others;
  for (size_t i = 1; i < kSeas; ++i)
    others[i] = std::async(kSidePolicy,
                           [&, i] { prepareSea(folder, *sheetOf[i], seas[i], prepared[i]); });
  prepareSea(folder, *sheetOf[0], seas[0], prepared[0]);
  for (size_t i = 1; i < kSeas; ++i) others[i].wait();
  for (const PreparedSea& p : prepared)
    if (!p.ok) {
      error = p.error;
      return false;
    }
  for (size_t i = 0; i < kSeas; ++i) buildSea(scene, *sheetOf[i], seas[i], prepared[i], out);
  return true;
}

float terrainHeightAt(const GameObject& terrain, float x, float z) {
  const TerrainCollider* c = terrain.get<TerrainCollider>();
  if (!c || !c->grid) return 0;
  return c->grid->heightAt(x - c->center.x, z - c->center.z) + c->center.y;
}

}  // namespace ballast
