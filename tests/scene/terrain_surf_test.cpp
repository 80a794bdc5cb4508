#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/colliders.h"
#include "platform/mesh.h"
#include "scene/terrain_mesh.h"

namespace ballast {
namespace {

constexpr float kWater = 100;
constexpr float kCell = 10;
constexpr int kSamples = kChunkCells + 1;
// The most the foam may reach across the ground from the waterline (with a cell's slack for the mesh).
constexpr float kFoamReach = 10 + kCell;

// Where the shore crosses row z (world units): it wanders, so the waterline cuts the cells every way.
float shoreX(float z) { return kCell * (32 + 6 * std::sin(0.3f * z / kCell)); }
// How steeply the ground rises from the water: a cliff in the south half, a flat beach in the north half.
float riseAt(float z) { return z < 32 * kCell ? 0.4f : 0.015f; }

// One chunk of sea bed rising through the waterline to land, west to east.
HeightGrid shore() {
  HeightGrid g;
  g.cols = g.rows = kSamples;
  g.cellSize = kCell;
  g.heights.resize(static_cast<size_t>(kSamples) * kSamples);
  for (int r = 0; r < kSamples; ++r)
    for (int c = 0; c < kSamples; ++c) {
      const float x = static_cast<float>(c) * kCell, z = static_cast<float>(r) * kCell;
      g.heights[static_cast<size_t>(r) * kSamples + c] = std::max(kWater - 30, kWater + riseAt(z) * (x - shoreX(z)));
    }
  g.minHeight = *std::min_element(g.heights.begin(), g.heights.end());
  g.maxHeight = *std::max_element(g.heights.begin(), g.heights.end());
  return g;
}

// Distance across the ground from (x, z) to the waterline.
float toShore(float x, float z) {
  float nearest = 1e9f;
  for (float along = z - 30 * kCell; along <= z + 30 * kCell; along += 0.25f)
    nearest = std::min(nearest, std::hypot(x - shoreX(along), z - along));
  return nearest;
}

// Foam is the only ground colour with this much blue in it.
bool foamy(const Color& c) { return c.b > 0.65f; }

class SurfShore : public ::testing::Test {
 protected:
  void SetUp() override {
    plan_ = planTerrainChunks(grid_, kWater);
    ASSERT_EQ(plan_.chunks.size(), 1u);
    TerrainMesher mesher(grid_, plan_, TerrainLook{kWater, {}, 0, 0});
    mesh_ = mesher.mesh(0);
    ASSERT_TRUE(mesh_);
  }
  HeightGrid grid_ = shore();
  TerrainChunkPlan plan_;
  std::shared_ptr<Mesh> mesh_;
};

// The surf's cuts leave one unbroken surface: every inner edge shared by two triangles (a crack or a T-junction
// leaves one alone), no piece folded over or missing (the pieces cover the chunk's ground exactly once).
TEST_F(SurfShore, CutsLeaveTheSurfaceWithoutCracksFoldsOrHoles) {
  const Mesh& m = *mesh_;
  const float side = static_cast<float>(kChunkCells) * kCell;
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  double area = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const uint32_t v[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
    const Vec3 up = glm::cross(m.positions[v[1]] - m.positions[v[0]], m.positions[v[2]] - m.positions[v[0]]);
    EXPECT_GT(up.y, 0) << "a piece turned over or flat at triangle " << t / 3;
    area += 0.5 * up.y;
    for (int e = 0; e < 3; ++e) ++edges[std::minmax(v[e], v[(e + 1) % 3])];
  }
  EXPECT_NEAR(area, static_cast<double>(side) * side, 1e-3 * side * side);
  int rim = 0;
  for (const auto& [edge, uses] : edges) {
    const Vec3 &a = m.positions[edge.first], &b = m.positions[edge.second];
    auto onRim = [&](float Vec3::*axis) { return (a.*axis == 0 && b.*axis == 0) || (a.*axis == side && b.*axis == side); };
    const bool outer = onRim(&Vec3::x) || onRim(&Vec3::z);
    rim += outer;
    EXPECT_EQ(uses, outer ? 1 : 2) << "edge (" << a.x << ", " << a.z << ") - (" << b.x << ", " << b.z << ")";
  }
  EXPECT_GT(rim, 0);
}

// Foam runs the whole length of the waterline on the ground itself, and keeps to it: low up a cliff, narrow
// across a flat beach where the band's height alone would whiten the shore for a hundred units and more.
TEST_F(SurfShore, FoamFollowsTheWholeWaterlineAndKeepsCloseToIt) {
  const Mesh& m = *mesh_;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const Vec3& p = m.positions[i];
    if (!foamy(m.colors[i])) continue;
    EXPECT_LT(toShore(p.x, p.z), kFoamReach) << "foam far from the water at (" << p.x << ", " << p.z << ")";
    EXPECT_LT(std::abs(p.y - kWater), 2.6f) << "foam high up the shore at (" << p.x << ", " << p.z << ")";
    EXPECT_LE(p.y, grid_.heightAt(p.x, p.z) + 0.05f) << "a cut stands above the ground";
  }
  // every stretch of the waterline has foam lying on the water's edge
  for (float z = 0; z <= static_cast<float>(kChunkCells) * kCell; z += 2 * kCell) {
    bool found = false;
    for (size_t i = 0; i < m.positions.size() && !found; ++i) {
      const Vec3& p = m.positions[i];
      found = foamy(m.colors[i]) && std::abs(p.z - z) <= 2 * kCell && std::abs(p.y - kWater) < 0.3f &&
              toShore(p.x, p.z) < kCell;
    }
    EXPECT_TRUE(found) << "no surf on the waterline near z = " << z;
  }
}

}  // namespace
}  // namespace ballast
