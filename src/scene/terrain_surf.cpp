#include "scene/terrain_surf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

namespace ballast {

namespace {
constexpr int kLevels = 3;  // the waterline, close above it, the foam's top
// The level close above the waterline, as a share of the band's reach: where a flat shore's narrow foam ends.
constexpr float kNearShare = 0.16f;
// Squares the waterline is filed in, as many foam widths across, so each vertex looks only at the pieces near it.
constexpr float kBucketWidths = 20;

Color lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Cuts one mesh's triangles along the band's levels, sharing each cut point between the triangles of its edge.
class SurfCutter {
 public:
  SurfCutter(Mesh& m, const SurfBand& band, const SurfGround& ground, const GroundColour& colour)
      : m_(m),
        band_(band),
        ground_(ground),
        colour_(colour),
        levels_{band.water, band.water + band.above * kNearShare, band.water + band.above} {
    nominal_.reserve(m.positions.size());
    for (const Vec3& p : m.positions) nominal_.push_back(p.y);
  }

  // Appends triangle (a, b, c) to out, cut into pieces that each lie between two neighbouring levels.
  void triangle(uint32_t a, uint32_t b, uint32_t c, std::vector<uint32_t>& out) {
    std::array<uint32_t, 3> v{a, b, c};
    std::sort(v.begin(), v.end(), [&](uint32_t p, uint32_t q) {
      return nominal_[p] < nominal_[q] || (nominal_[p] == nominal_[q] && p < q);
    });
    const uint32_t lo = v[0], mid = v[1], hi = v[2];
    // the long side runs from the lowest corner straight to the highest, the short one by way of the middle
    longSide_.assign({lo});
    shortSide_.assign({lo});
    for (int l = 0; l < kLevels; ++l) {
      const float level = levels_[l];
      if (level <= nominal_[lo] || level >= nominal_[hi]) continue;
      longSide_.push_back(cut(lo, hi, l));
      if (level < nominal_[mid]) shortSide_.push_back(cut(lo, mid, l));
    }
    if (longSide_.size() == 1) {
      out.insert(out.end(), {a, b, c});
      return;
    }
    shortSide_.push_back(mid);
    for (int l = 0; l < kLevels; ++l)
      if (levels_[l] > nominal_[mid] && levels_[l] < nominal_[hi]) shortSide_.push_back(cut(mid, hi, l));
    longSide_.push_back(hi);
    shortSide_.push_back(hi);

    const Vec3 facing = faceNormal(a, b, c);
    // walk up both sides at once, always taking the lower next point: each step closes one piece
    size_t i = 0, j = 0;
    while (i + 1 < longSide_.size() || j + 1 < shortSide_.size()) {
      const bool alongLong = j + 1 == shortSide_.size() ||
                             (i + 1 < longSide_.size() && nominal_[longSide_[i + 1]] <= nominal_[shortSide_[j + 1]]);
      const uint32_t next = alongLong ? longSide_[++i] : shortSide_[++j];
      const uint32_t p = alongLong ? longSide_[i - 1] : longSide_[i];
      const uint32_t q = alongLong ? shortSide_[j] : shortSide_[j - 1];
      if (p == q || next == p || next == q) continue;  // where the sides meet at the corners nothing lies between
      if (glm::dot(faceNormal(p, q, next), facing) < 0) out.insert(out.end(), {p, next, q});
      else out.insert(out.end(), {p, q, next});
    }
  }

  // Tints every vertex within the band toward foam, fully on the waterline and fading with both the height
  // above (or depth below) it and the distance across the ground from it: a steep shore keeps its foam low, a
  // flat one keeps it narrow.
  void tint(const std::vector<uint32_t>& indices) {
    fileWaterline(indices);
    for (size_t i = 0; i < m_.colors.size(); ++i) {
      const float d = nominal_[i] - band_.water;
      const float byHeight = 1 - std::min(std::abs(d) / (d > 0 ? band_.above : band_.below), 1.0f);
      if (byHeight <= 0) continue;
      const float foam = byHeight * (1 - std::min(distanceToWaterline(m_.positions[i]) / band_.width, 1.0f));
      if (foam > 0) m_.colors[i] = lerp(m_.colors[i], band_.foam, foam);
    }
  }

 private:
  Vec3 faceNormal(uint32_t a, uint32_t b, uint32_t c) const {
    return glm::cross(m_.positions[b] - m_.positions[a], m_.positions[c] - m_.positions[a]);
  }

  // The vertex where edge (p, q) crosses level l, made once for both triangles of the edge.
  uint32_t cut(uint32_t p, uint32_t q, int l) {
    if (q < p) std::swap(p, q);
    const uint64_t key = (static_cast<uint64_t>(p) << 34) | (static_cast<uint64_t>(q) << 2) | static_cast<uint64_t>(l);
    const auto [it, made] = cuts_.try_emplace(key, static_cast<uint32_t>(m_.positions.size()));
    if (!made) return it->second;
    const float level = levels_[l];
    const Vec3 &from = m_.positions[p], &to = m_.positions[q];
    const Vec3 at = ground_(from, to, level);
    const float t = glm::length(Vec2(at.x - from.x, at.z - from.z)) / glm::length(Vec2(to.x - from.x, to.z - from.z));
    const Vec3 normal = glm::normalize(m_.normals[p] + (m_.normals[q] - m_.normals[p]) * t);
    m_.positions.push_back(at);
    m_.normals.push_back(normal);
    m_.colors.push_back(colour_(Vec3(at.x, level, at.z), normal));
    nominal_.push_back(level);
    return it->second;
  }

  bool onWaterline(uint32_t v) const { return nominal_[v] == band_.water; }
  int bucketAt(float x, float z) const {
    const int bx = std::clamp(static_cast<int>((x - x0_) / bucketSize_), 0, bucketsX_ - 1);
    const int bz = std::clamp(static_cast<int>((z - z0_) / bucketSize_), 0, bucketsZ_ - 1);
    return bz * bucketsX_ + bx;
  }

  // Files every piece of the waterline (an edge whose both ends lie on it) in the squares within a foam width.
  void fileWaterline(const std::vector<uint32_t>& indices) {
    float x1 = x0_ = m_.positions.front().x, z1 = z0_ = m_.positions.front().z;
    for (const Vec3& p : m_.positions) {
      x0_ = std::min(x0_, p.x), x1 = std::max(x1, p.x);
      z0_ = std::min(z0_, p.z), z1 = std::max(z1, p.z);
    }
    bucketSize_ = std::max(band_.width * kBucketWidths, 1.0f);
    bucketsX_ = static_cast<int>((x1 - x0_) / bucketSize_) + 1;
    bucketsZ_ = static_cast<int>((z1 - z0_) / bucketSize_) + 1;
    buckets_.assign(static_cast<size_t>(bucketsX_) * bucketsZ_, {});
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const uint32_t a = indices[t + e], b = indices[t + (e + 1) % 3];
        if (a > b || !onWaterline(a) || !onWaterline(b)) continue;  // each shared edge filed once
        const Vec3 &p = m_.positions[a], &q = m_.positions[b];
        const int from = bucketAt(std::min(p.x, q.x) - band_.width, std::min(p.z, q.z) - band_.width);
        const int to = bucketAt(std::max(p.x, q.x) + band_.width, std::max(p.z, q.z) + band_.width);
        for (int bz = from / bucketsX_; bz <= to / bucketsX_; ++bz)
          for (int bx = from % bucketsX_; bx <= to % bucketsX_; ++bx)
            buckets_[static_cast<size_t>(bz) * bucketsX_ + bx].push_back({Vec2(p.x, p.z), Vec2(q.x, q.z)});
      }
  }

  // Distance across the ground from a point to the nearest piece of waterline filed with it; far if none.
  float distanceToWaterline(const Vec3& p) const {
    const Vec2 at(p.x, p.z);
    float nearest = band_.width;
    for (const auto& [a, b] : buckets_[static_cast<size_t>(bucketAt(p.x, p.z))]) {
      const Vec2 ab = b - a;
      const float t = std::clamp(glm::dot(at - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(at - (a + ab * t)));
    }
    return nearest;
  }

  Mesh& m_;
  const SurfBand& band_;
  const SurfGround& ground_;
  const GroundColour& colour_;
  float levels_[kLevels];
  std::vector<float> nominal_;  // each vertex's height before any lowering: a cut vertex's level
  std::unordered_map<uint64_t, uint32_t> cuts_;
  std::vector<uint32_t> longSide_, shortSide_;
  std::vector<std::vector<std::pair<Vec2, Vec2>>> buckets_;  // waterline pieces near each square
  float x0_ = 0, z0_ = 0, bucketSize_ = 1;
  int bucketsX_ = 1, bucketsZ_ = 1;
};
}  // namespace

void cutSurf(Mesh& m, size_t firstIndex, const SurfBand& band, const SurfGround& ground, const GroundColour& colour) {
  SurfCutter cutter(m, band, ground, colour);
  std::vector<uint32_t> indices(m.indices.begin(), m.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex));
  indices.reserve(m.indices.size() + m.indices.size() / 4);
  for (size_t t = firstIndex; t + 2 < m.indices.size(); t += 3)
    cutter.triangle(m.indices[t], m.indices[t + 1], m.indices[t + 2], indices);
  cutter.tint(indices);
  m.indices = std::move(indices);
}

}  // namespace ballast
