#include "platform/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "expect_math.h"

namespace ballast {
namespace {

constexpr float kPi = 3.14159265f;

// Every triangle faces the way its corners' normals point, and every normal is of unit length.
void expectWindingAgreesWithNormals(const Mesh& m) {
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const float shortest = std::min({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
    const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
    if (shortest < 1e-5f * longest) continue;  // a sliver at a pinched end, too thin to be seen
    const Vec3 face = glm::cross(b - a, c - a);
    const Vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    EXPECT_GT(glm::dot(face, n), 0) << "triangle " << t / 3;
  }
  for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

// A sphere from its south pole (u 0) to its north pole (u 1), parametrised both ways round.
Vec3 sphere(float u, float v, float turn) {
  const float lat = kPi * (u - 0.5f), lon = turn * 2 * kPi * v;
  return Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
}

TEST(MeshBuilderSurface, SmoothSkinFacesTheWayItsParametersTurnEvenAtItsPoles) {
  for (float turn : {1.0f, -1.0f}) {
    SCOPED_TRACE(turn);
    const auto m = MeshBuilder().surface(12, 16, [&](float u, float v) { return sphere(u, v, turn); }, Color{}).build();
    EXPECT_EQ(m->positions.size(), 13u * 17u) << "corners are shared between cells";
    EXPECT_EQ(m->indices.size(), 12u * 16u * 6u);
    expectWindingAgreesWithNormals(*m);
    // On a sphere the true normal is the position itself, out from the centre (in, parametrised the other way
    // round): at the pinched poles as well.
    for (size_t i = 0; i < m->positions.size(); ++i)
      EXPECT_GT(turn * glm::dot(m->normals[i], glm::normalize(m->positions[i])), 0.98f) << "corner " << i;
  }
}

TEST(MeshBuilderSurface, TwoSurfacesSplitAlongAnEdgeShadeAsOne) {
  // The upper and lower halves of one tube: where they meet, the normals match exactly.
  auto tube = [](float from, float to) {
    return [=](float u, float v) {
      const float a = 2 * kPi * (from + (to - from) * v);
      return Vec3(std::cos(a) * (1 + u), std::sin(a), 4 * u);
    };
  };
  const auto upper = MeshBuilder().surface(6, 8, tube(0, 0.5f), Color{}).build();
  const auto lower = MeshBuilder().surface(6, 8, tube(0.5f, 1), Color{}).build();
  for (int i = 0; i <= 6; ++i) {
    const size_t seamUpper = static_cast<size_t>(i) * 9 + 8, seamLower = static_cast<size_t>(i) * 9;
    testing::expectNear(upper->positions[seamUpper], lower->positions[seamLower], 1e-5f);
    testing::expectNear(upper->normals[seamUpper], lower->normals[seamLower], 2e-3f);
  }
}

TEST(MeshBuilderSurface, RodIsRoundAboutItsAxisAndFacesOutInAnyDirection) {
  for (const Vec3 dir : {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0.3f, -0.2f, 0.9f)}) {
    const Vec3 a(0.5f, 1, -2), b = a + dir * 2.0f;
    const auto m = MeshBuilder().rod(a, b, 0.1f, 6, Color{}).build();
    ASSERT_FALSE(m->positions.empty());
    expectWindingAgreesWithNormals(*m);
    const Vec3 axis = glm::normalize(b - a);
    for (size_t i = 0; i < m->positions.size(); ++i) {
      const Vec3 off = m->positions[i] - a;
      const Vec3 radial = off - axis * glm::dot(off, axis);
      EXPECT_NEAR(glm::length(radial), 0.1f, 1e-4f);
      EXPECT_GT(glm::dot(m->normals[i], glm::normalize(radial)), 0.99f);
    }
  }
  EXPECT_TRUE(MeshBuilder().rod(Vec3(1), Vec3(1), 0.1f, 6, Color{}).build()->positions.empty());
}

}  // namespace
}  // namespace ballast
