#include "scene/build_terrain.h"

#include <array>
#include <memory>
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

// A sea's terrain: its line of terrain.txt, its object, how its chart was fitted to the globe and its harbours.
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

// The chunk objects under a terrain, each with its own mesh so the renderer can cull it.
void addChunks(Scene& scene, GameObject& terrain, const HeightGrid& grid, const TerrainLook& look) {
  const TerrainChunkPlan plan = planTerrainChunks(grid, look.water);
  TerrainMesher mesher(grid, plan, look);
  for (size_t i = 0; i < plan.chunks.size(); ++i) {
    std::shared_ptr<Mesh> mesh = mesher.mesh(static_cast<int>(i));
    if (!mesh) continue;
    const TerrainChunk& c = plan.chunks[i];
    GameObject& o = scene.create("chunk" + std::to_string(c.row0 / kChunkCells) + "_" +
                                     std::to_string(c.col0 / kChunkCells),
                                 &terrain);
    o.transform().setLocalPosition(Vec3(look.cornerX + static_cast<float>(c.col0) * grid.cellSize, 0,
                                        look.cornerZ + static_cast<float>(c.row0) * grid.cellSize));
    o.add<MeshRenderer>().mesh = std::move(mesh);
  }
}
}  // namespace

bool buildTerrains(Scene& scene, Terrains& out, std::string& error, const std::string& assetDir) {
  const std::string folder = assetDir + "/terrain/";
  std::vector<TerrainSheet> sheets;
  if (!readTerrainCatalog(folder + "terrain.txt", sheets, error)) return false;
  // Every file is read before anything is built, so a failure leaves the scene as it was.
  const auto& seas = seaTerrains();
  std::array<const TerrainSheet*, kSeas> sheetOf{};
  std::array<std::shared_ptr<HeightGrid>, kSeas> grids;
  for (size_t i = 0; i < seas.size(); ++i) {
    const TerrainSheet* sheet = sheetOf[i] = sheetFor(sheets, seas[i].key);
    if (!sheet) {
      error = folder + "terrain.txt has no line for " + seas[i].key;
      return false;
    }
    grids[i] = std::make_shared<HeightGrid>();
    if (!loadHeightGrid(folder + sheet->file, sheet->lowest, sheet->highest, sheet->cell, *grids[i], error))
      return false;
    if (grids[i]->cols != sheet->cols || grids[i]->rows != sheet->rows) {
      error = "heightmap " + folder + sheet->file + " is not " + std::to_string(sheet->cols) + " x " +
              std::to_string(sheet->rows) + " samples as terrain.txt says";
      return false;
    }
  }
  for (size_t i = 0; i < seas.size(); ++i) {
    const SeaTerrain& sea = seas[i];
    const TerrainSheet& sheet = *sheetOf[i];
    GameObject& terrain = scene.create(sea.object);
    terrain.setTag("Terrain");
    const Harbour& first = sea.harbours.front();
    terrain.transform().setPosition(Vec3(-first.x, kWaterLevel - sheet.water, -first.z));
    for (const Harbour& h : sea.harbours) {
      GameObject& port = scene.create(h.name, &terrain);
      port.transform().setLocalPosition(Vec3(h.x, sheet.water, h.z));
      out.*h.slot = &port;
    }
    // Each sample stands at the centre of its chart pixel, half a cell in from the grid's corner, so a map
    // position lies in the pixel whose sample it is nearest.
    const float half = sheet.cell * 0.5f;
    addChunks(scene, terrain, *grids[i], TerrainLook{sheet.water, sea.chart, half, half});
    auto& collider = terrain.add<TerrainCollider>();
    collider.center = Vec3(half, 0, half);
    collider.grid = std::move(grids[i]);
    terrain.setActive(sea.activeAtStart);
    out.*sea.slot = &terrain;
  }
  return true;
}

float terrainHeightAt(const GameObject& terrain, float x, float z) {
  const TerrainCollider* c = terrain.get<TerrainCollider>();
  if (!c || !c->grid) return 0;
  return c->grid->heightAt(x - c->center.x, z - c->center.z) + c->center.y;
}

}  // namespace ballast
