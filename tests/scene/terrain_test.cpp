#include "scene/build_terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../platform/expect_math.h"
#include "app/scratch_dir.h"
#include "platform/colliders.h"
#include "platform/mesh.h"
#include "platform/prefs_store.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "scene/build_scene.h"
#include "scene/terrain_mesh.h"
#include "shell/menu.h"

namespace ballast {
namespace {

namespace fs = std::filesystem;
using testing::expectNear;

// The game camera's far clip: the coast must be nearer than that to be seen from a harbour.
constexpr float kSightRange = 3000;
// Water a boat needs under its keel at the quay, world units.
constexpr float kKeelClearance = 5;
// The boat must have at least this much open water ahead when it leaves on the port's heading.
constexpr float kOpenWaterAhead = 150;
// The Barents terrain's height in the world; the Black Sea's is 0.
constexpr float kBarentsHeight = 415;

// Both terrains built once in a bare scene (loading takes a good part of a second), and the port table as the
// career's start-up sets it, so the harbours are checked against the placements the dock really uses.
class TerrainTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    startValues_ = new Registry;
    registerGame(*startValues_);
    {
      ScratchDir dir;
      PrefStore store(dir.path() + "/career.db");
      Scene career;
      career.setPrefs(&store);
      career.create("scrObj").add<Menu>();
      career.startPending();
    }
    scene_ = new Scene;
    built_ = buildTerrains(*scene_, terrains_, error_);
    activeAtStart_ = scene_->findWithTag("Terrain");
  }
  static void TearDownTestSuite() {
    delete scene_;
    startValues_->resetStatics();
    delete startValues_;
  }
  void SetUp() override { ASSERT_TRUE(built_) << error_; }

  // Shows one terrain alone, placed at a port's placement, and brings the physics world up to date.
  static void placeAlone(GameObject& terrain, Vec3 placement) {
    terrains_.black->setActive(&terrain == terrains_.black);
    terrains_.barents->setActive(&terrain == terrains_.barents);
    terrain.transform().setPosition(placement);
    scene_->physics().beforeStep();
  }

  static Registry* startValues_;
  static Scene* scene_;
  static GameObject* activeAtStart_;
  static Terrains terrains_;
  static bool built_;
  static std::string error_;
};
Registry* TerrainTest::startValues_ = nullptr;
Scene* TerrainTest::scene_ = nullptr;
GameObject* TerrainTest::activeAtStart_ = nullptr;
Terrains TerrainTest::terrains_;
bool TerrainTest::built_ = false;
std::string TerrainTest::error_;

// The ground under a world point, in world heights.
float groundAt(const GameObject& terrain, Vec3 world) {
  const Vec3 local = world - terrain.transform().position();
  return terrain.transform().position().y + terrainHeightAt(terrain, local.x, local.z);
}

// Distance from a world point along a heading until the ground rises above the water; range if not nearer.
float distanceToLand(const GameObject& terrain, Vec3 from, float heading, float range) {
  const Vec3 dir(std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading)));
  for (float d = 0; d < range; d += 5)
    if (groundAt(terrain, from + dir * d) > kWaterLevel) return d;
  return range;
}

struct PortCase {
  const char* name;
  GameObject* Terrains::*port;
  GameObject* Terrains::*terrain;
  const Vec3* placement;  // the port table's terrain placement, x and z
  const float* heading;   // the leaving heading
  float height;           // the theatre's terrain height
};

const PortCase kPorts[] = {
    {"Novorossiysk", &Terrains::nov, &Terrains::black, &Menu::portNov, &Menu::novRot, 0},
    {"Sevastopol", &Terrains::sev, &Terrains::black, &Menu::portSevas, &Menu::sevRot, 0},
    {"Odessa", &Terrains::ods, &Terrains::black, &Menu::portOdessa, &Menu::odsRot, 0},
    {"Murmansk", &Terrains::mur, &Terrains::barents, &Menu::portMur, &Menu::murRot, kBarentsHeight},
    {"Varandey", &Terrains::vara, &Terrains::barents, &Menu::portVarandey, &Menu::varaRot, kBarentsHeight},
    {"Arkhangelsk", &Terrains::arh, &Terrains::barents, &Menu::portArhan, &Menu::arhRot, kBarentsHeight},
};

TEST_F(TerrainTest, EachHarbourLiesAfloatAtTheWorldOriginWithTheCoastInSight) {
  for (const PortCase& p : kPorts) {
    SCOPED_TRACE(p.name);
    GameObject& terrain = *(terrains_.*p.terrain);
    GameObject* port = terrains_.*p.port;
    ASSERT_NE(port, nullptr);
    ASSERT_EQ(port->transform().parent(), &terrain.transform());
    ASSERT_NE(p.placement->x, 0.0f) << "the career start set no port table";
    placeAlone(terrain, Vec3(p.placement->x, p.height, p.placement->z));

    expectNear(port->transform().position(), Vec3(0, kWaterLevel, 0), 0.01f);
    EXPECT_LT(groundAt(terrain, Vec3(0.0f)), kWaterLevel - kKeelClearance);
    EXPECT_GT(distanceToLand(terrain, Vec3(0.0f), *p.heading, kSightRange), kOpenWaterAhead)
        << "the boat runs aground as it leaves on " << *p.heading;
    float nearestLand = kSightRange;
    for (float bearing = 0; bearing < 360; bearing += 10)
      nearestLand = std::min(nearestLand, distanceToLand(terrain, Vec3(0.0f), bearing, kSightRange));
    EXPECT_LT(nearestLand, kSightRange) << "no coast within sight";
  }
}

// One second into the program the first boat is made at port 0 with the sea flag still false, so the terrain
// then active is placed at Novorossiysk's offset at the Barents height: the boat must be afloat there.
TEST_F(TerrainTest, TheTerrainActiveAtStartLeavesTheFirstBoatAfloat) {
  ASSERT_NE(activeAtStart_, nullptr);
  const Vec3 placement(Menu::portNov.x, kBarentsHeight, Menu::portNov.z);
  placeAlone(*activeAtStart_, placement);
  EXPECT_LT(groundAt(*activeAtStart_, Vec3(0.0f)), kWaterLevel - kKeelClearance);
}

TEST_F(TerrainTest, RaysFromAboveHitLandAboveTheWaterAndTheSeaBedBelowIt) {
  for (GameObject* harbour : {terrains_.nov, terrains_.mur}) {
    GameObject& terrain = harbour->transform().parent()->gameObject();
    SCOPED_TRACE(terrain.name());
    EXPECT_EQ(terrain.tag(), "Terrain");
    const Vec3 local = harbour->transform().localPosition();
    placeAlone(terrain, Vec3(-local.x, kWaterLevel - local.y, -local.z));
    const HeightGrid& grid = *terrain.get<TerrainCollider>()->grid;
    const auto peak = std::max_element(grid.heights.begin(), grid.heights.end()) - grid.heights.begin();
    // The sample of chart pixel (column, row) stands at the pixel's centre.
    const Vec3 peakWorld = terrain.transform().position() +
                           Vec3((static_cast<float>(peak % grid.cols) + 0.5f) * grid.cellSize, 0,
                                (static_cast<float>(peak / grid.cols) + 0.5f) * grid.cellSize);
    const Vec3 down(0, -1, 0);

    RaycastHit hit = scene_->physics().raycast(Vec3(peakWorld.x, 2000, peakWorld.z), down, 3000);
    ASSERT_EQ(hit.object, &terrain);
    EXPECT_NEAR(hit.point.y, terrain.transform().position().y + grid.maxHeight, 0.5f);
    EXPECT_GT(hit.point.y, kWaterLevel);

    hit = scene_->physics().raycast(Vec3(0, 2000, 0), down, 3000);
    ASSERT_EQ(hit.object, &terrain);
    // The collider's triangles and the bilinear height part a little inside a cell.
    EXPECT_NEAR(hit.point.y, groundAt(terrain, Vec3(0.0f)), 2.0f);
    EXPECT_LT(hit.point.y, kWaterLevel - kKeelClearance);
  }
}

// The chunk meshes lie on the collider's surface (skirts only hang below it), share their vertices, and with the
// grids stay within the memory the game allows them.
TEST_F(TerrainTest, ChunkMeshesFollowTheColliderWithinTheMemoryBudget) {
  constexpr double kBudgetBytes = 60e6;
  // Heights read back through world positions of steep ground differ by float rounding.
  constexpr float kSameHeight = 0.05f;
  double bytes = 0;
  for (GameObject* terrain : {terrains_.black, terrains_.barents}) {
    SCOPED_TRACE(terrain->name());
    const HeightGrid& grid = *terrain->get<TerrainCollider>()->grid;
    bytes += static_cast<double>(grid.heights.size() * sizeof(float));
    size_t vertices = 0, indices = 0, onSurface = 0, aboveSurface = 0, chunks = 0;
    for (const Transform* child : terrain->transform().children()) {
      const MeshRenderer* r = child->gameObject().get<MeshRenderer>();
      if (!r) continue;
      ++chunks;
      const Mesh& m = *r->mesh;
      ASSERT_EQ(m.normals.size(), m.positions.size());
      ASSERT_EQ(m.colors.size(), m.positions.size());
      bytes += static_cast<double>(m.positions.size() * (2 * sizeof(Vec3) + sizeof(Color)) +
                                   m.indices.size() * sizeof(uint32_t));
      vertices += m.positions.size();
      indices += m.indices.size();
      for (const Vec3& v : m.positions) {
        const Vec3 p = child->localPosition() + v;
        const float ground = terrainHeightAt(*terrain, p.x, p.z);
        onSurface += std::abs(v.y - ground) < kSameHeight;
        aboveSurface += v.y > ground + kSameHeight;
      }
      for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    }
    EXPECT_GT(chunks, 100u);
    EXPECT_EQ(aboveSurface, 0u);
    EXPECT_GT(static_cast<double>(onSurface), 0.9 * static_cast<double>(vertices));
    // A shared-vertex grid has about six indices per vertex; separate triangles would have one.
    EXPECT_GT(static_cast<double>(indices), 4.0 * static_cast<double>(vertices));
  }
  EXPECT_LT(bytes, kBudgetBytes);
}

// The ground is coloured by its sea's latitude, read from the chart's fit to the globe: the Barents Sea's heights
// lie under snow, the Black Sea's hills of the same height do not.
TEST_F(TerrainTest, SnowLiesOnTheNorthernHeightsAndNotOnTheSouthernHills) {
  struct Sea {
    GameObject* harbour;
    float from, to;   // heights above the water looked at
    bool snow;        // most of that flat ground white, or none of it
  };
  for (const Sea& sea : {Sea{terrains_.mur, 130, 1000, true}, Sea{terrains_.nov, 100, 160, false}}) {
    const GameObject& terrain = sea.harbour->transform().parent()->gameObject();
    SCOPED_TRACE(terrain.name());
    const float water = sea.harbour->transform().localPosition().y;
    size_t flat = 0, white = 0;
    for (const Transform* child : terrain.transform().children()) {
      const MeshRenderer* r = child->gameObject().get<MeshRenderer>();
      if (!r) continue;
      const Mesh& m = *r->mesh;
      for (size_t i = 0; i < m.positions.size(); ++i) {
        const float above = m.positions[i].y - water;
        if (above < sea.from || above > sea.to || m.normals[i].y < 0.95f) continue;
        ++flat;
        white += std::min({m.colors[i].r, m.colors[i].g, m.colors[i].b}) > 0.85f;
      }
    }
    ASSERT_GT(flat, 50u);
    if (sea.snow) EXPECT_GT(white, flat / 2);
    else EXPECT_EQ(white, 0u);
  }
}

// A strip of five chunks: deep sea, the coast, then land rolling away inland.
HeightGrid coastStrip(float water) {
  HeightGrid g;
  g.cols = 5 * kChunkCells + 1;
  g.rows = kChunkCells + 1;
  g.cellSize = 10;
  g.heights.resize(static_cast<size_t>(g.rows) * g.cols);
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) {
      float h = water - 2 * kHiddenDepth;                                                // deep sea
      if (c > kChunkCells) h = water - 10;                                               // shallows
      if (c > kChunkCells + 20) h = water + 10 + 8 * std::sin(0.7f * static_cast<float>(r));  // rolling land
      g.heights[static_cast<size_t>(r) * g.cols + c] = h;
    }
  g.minHeight = *std::min_element(g.heights.begin(), g.heights.end());
  g.maxHeight = *std::max_element(g.heights.begin(), g.heights.end());
  return g;
}

// The ground height along a chunk's column col (chunk-local) at row k, as a polyline through every step-th sample.
float polyline(const HeightGrid& g, int col, int step, float k) {
  const int k0 = std::min(static_cast<int>(k) / step * step, g.rows - 1 - step);
  const float t = (k - static_cast<float>(k0)) / static_cast<float>(step);
  auto h = [&](int row) { return g.heights[static_cast<size_t>(row) * g.cols + col]; };
  return h(k0) + (h(k0 + step) - h(k0)) * t;
}

TEST(TerrainChunks, SpacingCoarsensInlandAndSkirtsCloseTheSeamsBetweenSpacings) {
  constexpr float kWater = 100;
  const HeightGrid g = coastStrip(kWater);
  const TerrainChunkPlan plan = planTerrainChunks(g, kWater);
  ASSERT_EQ(plan.rows, 1);
  ASSERT_EQ(plan.cols, 5);
  const int expected[] = {0, 2, 4, 8, 16};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(plan.at(0, c)->step, expected[c]) << "chunk " << c;

  TerrainMesher mesher(g, plan, TerrainLook{kWater, {}, 0, 0});
  EXPECT_EQ(mesher.mesh(0), nullptr) << "deep sea bed is meshed";
  // Across each seam the skirt of either side reaches below the other side's edge line.
  for (int left = 1; left + 1 < 5; ++left) {
    SCOPED_TRACE("seam after chunk " + std::to_string(left));
    const int seam = (left + 1) * kChunkCells;
    const int fine = expected[left], coarse = expected[left + 1];
    const std::shared_ptr<Mesh> west = mesher.mesh(left), east = mesher.mesh(left + 1);
    ASSERT_TRUE(west && east);
    int hanging = 0;
    for (const auto& [mesh, mine, theirs] : {std::tuple{west, fine, coarse}, std::tuple{east, coarse, fine}}) {
      const float edgeX = mesh == west ? static_cast<float>(kChunkCells) * g.cellSize : 0.0f;
      for (const Vec3& v : mesh->positions) {
        if (std::abs(v.x - edgeX) > 1e-3f) continue;
        const float k = v.z / g.cellSize;
        if (v.y >= polyline(g, seam, mine, k) - 1e-3f) continue;  // on the surface
        ++hanging;
        EXPECT_LE(v.y, polyline(g, seam, theirs, k) + 1e-3f) << "row " << k;
      }
    }
    EXPECT_GT(hanging, 0) << "no skirt on the seam";
  }
}

// A sample on a seam between chunks of different spacings is lit and coloured alike from both sides, so the
// seam shows no change of shade.
TEST(TerrainChunks, SamplesOnASeamLookTheSameFromBothChunks) {
  constexpr float kWater = 100;
  const HeightGrid g = coastStrip(kWater);
  const TerrainChunkPlan plan = planTerrainChunks(g, kWater);
  TerrainMesher mesher(g, plan, TerrainLook{kWater, {}, 0, 0});
  for (int left = 1; left + 1 < 5; ++left) {
    SCOPED_TRACE("seam after chunk " + std::to_string(left));
    const std::shared_ptr<Mesh> west = mesher.mesh(left), east = mesher.mesh(left + 1);
    ASSERT_TRUE(west && east);
    const float edgeX = static_cast<float>(kChunkCells) * g.cellSize;
    int shared = 0;
    for (size_t i = 0; i < east->positions.size(); ++i) {
      const Vec3& e = east->positions[i];
      if (e.x != 0) continue;
      for (size_t j = 0; j < west->positions.size(); ++j) {
        const Vec3& w = west->positions[j];
        if (w.x != edgeX || w.z != e.z || w.y != e.y) continue;  // the same sample on the surface
        ++shared;
        expectNear(west->normals[j], east->normals[i], 1e-5f);
        EXPECT_EQ(west->colors[j], east->colors[i]) << "row " << e.z / g.cellSize;
        break;
      }
    }
    EXPECT_GT(shared, 2);
  }
}

TEST(TerrainFiles, AMissingOrBrokenFileFailsNamingItAndBuildsNothing) {
  const fs::path source = fs::path(BALLAST_ASSET_DIR) / "terrain";
  struct Case {
    const char* what;
    const char* breakFile;  // removed, or overwritten with junk
    bool junk;
  };
  const Case cases[] = {{"no terrain list", "terrain.txt", false},
                        {"no Barents heightmap", "barents_sea_height.png", false},
                        {"a Black Sea heightmap that is no picture", "black_sea_height.png", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const fs::path folder = fs::path(dir.path()) / "terrain";
    fs::create_directory(folder);
    for (const char* f : {"terrain.txt", "black_sea_height.png", "barents_sea_height.png"})
      fs::create_symlink(source / f, folder / f);
    const fs::path broken = folder / c.breakFile;
    fs::remove(broken);
    if (c.junk) std::ofstream(broken) << "not a picture";

    Scene scene;
    Terrains t;
    std::string error;
    EXPECT_FALSE(buildTerrains(scene, t, error, dir.path()));
    EXPECT_NE(error.find(broken.string()), std::string::npos) << error;
    EXPECT_TRUE(scene.root().transform().children().empty());
    EXPECT_EQ(t.black, nullptr);
  }
}

}  // namespace
}  // namespace ballast
