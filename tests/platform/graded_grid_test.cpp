/*
 * Checks the flat mesh that gradedGrid returns for three combinations of size, cell count and
 * finest spacing. The x coordinates of the corners are collapsed into sorted grid lines, and
 * spacing and symmetry are read from those. The z direction is covered by the corner count alone.
 */
#include "platform/graded_grid.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace ballast {
namespace {

// The sea's grid: fine where the boat is, wider toward the edges, spanning exactly its size and shared corners.
TEST(GradedGrid, FineAtTheCentreWideningToTheEdges) {
  struct Case {
    float size;
    int cells;
    float finest;
  };
  for (const Case c : {Case{6000, 64, 1.5f}, Case{100, 10, 0.5f}, Case{10, 4, 5.0f}}) {
    const auto mesh = gradedGrid(c.size, c.cells, c.finest, Color{});
    std::set<float> xs;
    for (const Vec3& p : mesh->positions) xs.insert(p.x);
    const std::vector<float> lines(xs.begin(), xs.end());
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.cells) + 1) << c.size;
    EXPECT_FLOAT_EQ(lines.front(), -c.size / 2);
    EXPECT_FLOAT_EQ(lines.back(), c.size / 2);
    const size_t mid = lines.size() / 2;
    EXPECT_FLOAT_EQ(lines[mid], 0);
    // Ten units in 4 cells give an even spacing of 2.5, already below the 5 asked for, so the
    // smaller of the two is expected.
    EXPECT_NEAR(lines[mid + 1] - lines[mid], std::min(c.finest, c.size / static_cast<float>(c.cells)), 1e-3f);
    for (size_t i = mid + 1; i + 1 < lines.size(); ++i) {
      EXPECT_GE(lines[i + 1] - lines[i], lines[i] - lines[i - 1] - 1e-3f) << c.size << " line " << i;
      EXPECT_FLOAT_EQ(lines[lines.size() - 1 - i], -lines[i]);
    }
    EXPECT_EQ(mesh->positions.size(), lines.size() * lines.size());
    EXPECT_EQ(mesh->indices.size(), static_cast<size_t>(c.cells * c.cells * 6));
    for (const Vec3& n : mesh->normals) EXPECT_EQ(n, Vec3(0, 1, 0));
  }
}

}  // namespace
}  // namespace ballast
