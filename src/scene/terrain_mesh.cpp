#include "scene/terrain_mesh.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "scene/terrain_surf.h"

namespace ballast {

namespace {
// Sample spacing of a chunk by how many chunks away the nearest chunk with sea in it lies.
constexpr int kSpacings[] = {2, 4, 8, 16};
constexpr int kSpacingCount = sizeof(kSpacings) / sizeof(kSpacings[0]);
// Extra depth of a skirt below the largest gap it has to close.
constexpr float kSkirtMargin = 1;
// The surf's reach up the shore and down under the surface (world units of height), and its foam.
constexpr float kSurfAbove = 2.5f, kSurfBelow = 2;
// How far across the ground the foam reaches at most (world units), on a flat shore.
constexpr float kSurfWidth = 10;
constexpr Color kFoam{0.76f, 0.77f, 0.74f, 1};

enum Side { kSouth, kNorth, kWest, kEast };

// The sample offsets 0, step, 2*step, ... and the last sample of a chunk side of cells cells.
void offsets(int cells, int step, std::vector<int>& out) {
  out.clear();
  for (int i = 0; i < cells; i += step) out.push_back(i);
  out.push_back(cells);
}

// Chebyshev distance in chunks to the nearest chunk marked 0, by two sweeps.
void spreadRings(int rows, int cols, std::vector<int>& ring) {
  auto relax = [&](int r, int c, int dr, int dc) {
    const int nr = r + dr, nc = c + dc;
    if (nr < 0 || nr >= rows || nc < 0 || nc >= cols) return;
    const int n = ring[static_cast<size_t>(nr) * cols + nc];
    int& self = ring[static_cast<size_t>(r) * cols + c];
    if (n != INT_MAX) self = std::min(self, n + 1);
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      relax(r, c, -1, -1);
      relax(r, c, -1, 0);
      relax(r, c, -1, 1);
      relax(r, c, 0, -1);
    }
  for (int r = rows - 1; r >= 0; --r)
    for (int c = cols - 1; c >= 0; --c) {
      relax(r, c, 1, 1);
      relax(r, c, 1, 0);
      relax(r, c, 1, -1);
      relax(r, c, 0, 1);
    }
}

// A steady jitter in -1..1 per sample, so neighbouring vertices differ a little in shade.
float jitterAt(int row, int col) {
  uint32_t h = static_cast<uint32_t>(row) * 73856093u ^ static_cast<uint32_t>(col) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 32767.5f - 1;
}

// Samples between the corners of the patches woods, meadows and moss are laid out in, coarse and fine.
constexpr float kPatchCoarse = 11, kPatchFine = 4;
// Samples from the sea at which the ground has left the shore behind.
constexpr int kShoreSamples = 2;
// Samples either side over which a hollow or a ridge is measured, whatever a chunk's spacing, so neighbouring
// chunks agree; and the bend (height change per unit of distance) that counts as a full one.
constexpr int kHollowSpan = 3;
constexpr float kHollowFull = 0.12f;

// Smooth value noise in 0..1 at a point in samples, one lattice corner every `size` samples.
float valueNoise(float row, float col, float size, uint32_t seed) {
  const float fr = row / size, fc = col / size;
  const float r0 = std::floor(fr), c0 = std::floor(fc);
  auto corner = [&](float r, float c) {
    return 0.5f * (jitterAt(static_cast<int>(r) + static_cast<int>(seed), static_cast<int>(c) - static_cast<int>(seed)) + 1);
  };
  auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float tr = ease(fr - r0), tc = ease(fc - c0);
  const float south = corner(r0, c0) + (corner(r0, c0 + 1) - corner(r0, c0)) * tc;
  const float north = corner(r0 + 1, c0) + (corner(r0 + 1, c0 + 1) - corner(r0 + 1, c0)) * tc;
  return south + (north - south) * tr;
}

float patchAt(float row, float col) {
  return 0.65f * valueNoise(row, col, kPatchCoarse, 7151) + 0.35f * valueNoise(row, col, kPatchFine, 3571);
}
}  // namespace

const TerrainChunk* TerrainChunkPlan::at(int row, int col) const {
  if (row < 0 || row >= rows || col < 0 || col >= cols) return nullptr;
  return &chunks[static_cast<size_t>(row) * cols + col];
}

TerrainChunkPlan planTerrainChunks(const HeightGrid& grid, float water) {
  TerrainChunkPlan plan;
  const int cellRows = grid.rows - 1, cellCols = grid.cols - 1;
  if (cellRows < 1 || cellCols < 1) return plan;
  plan.rows = (cellRows + kChunkCells - 1) / kChunkCells;
  plan.cols = (cellCols + kChunkCells - 1) / kChunkCells;
  const size_t count = static_cast<size_t>(plan.rows) * plan.cols;
  plan.chunks.resize(count);
  std::vector<int> ring(count, INT_MAX);
  std::vector<char> seen(count, 0);
  for (int cr = 0; cr < plan.rows; ++cr) {
    for (int cc = 0; cc < plan.cols; ++cc) {
      const size_t i = static_cast<size_t>(cr) * plan.cols + cc;
      TerrainChunk& chunk = plan.chunks[i];
      chunk.row0 = cr * kChunkCells;
      chunk.col0 = cc * kChunkCells;
      const int r1 = std::min(chunk.row0 + kChunkCells, cellRows), c1 = std::min(chunk.col0 + kChunkCells, cellCols);
      bool sea = false, shown = false;
      for (int r = chunk.row0; r <= r1 && !(sea && shown); ++r) {
        const float* h = &grid.heights[static_cast<size_t>(r) * grid.cols];
        for (int c = chunk.col0; c <= c1; ++c) {
          sea = sea || h[c] < water;
          shown = shown || h[c] > water - kHiddenDepth;
        }
      }
      if (sea) ring[i] = 0;
      seen[i] = shown;
    }
  }
  spreadRings(plan.rows, plan.cols, ring);
  for (size_t i = 0; i < count; ++i)
    if (seen[i]) plan.chunks[i].step = kSpacings[std::min(ring[i], kSpacingCount - 1)];
  return plan;
}

TerrainMesher::TerrainMesher(const HeightGrid& grid, const TerrainChunkPlan& plan, const TerrainLook& look)
    : grid_(grid), plan_(plan), look_(look) {}

int TerrainMesher::samplesFromSea(int row, int col) const {
  // king's moves to the nearest sample under the water, looked for no further than a shore reaches
  int nearest = kShoreSamples;
  for (int dr = -kShoreSamples + 1; dr < kShoreSamples; ++dr)
    for (int dc = -kShoreSamples + 1; dc < kShoreSamples; ++dc) {
      const int r = std::clamp(row + dr, 0, grid_.rows - 1), c = std::clamp(col + dc, 0, grid_.cols - 1);
      if (height(r, c) < look_.water) nearest = std::min(nearest, std::max(std::abs(dr), std::abs(dc)));
    }
  return nearest;
}

Vec3 TerrainMesher::normal(int row, int col, int step) const {
  const int c0 = std::max(col - step, 0), c1 = std::min(col + step, grid_.cols - 1);
  const int r0 = std::max(row - step, 0), r1 = std::min(row + step, grid_.rows - 1);
  const float dx = (height(row, c1) - height(row, c0)) / (static_cast<float>(c1 - c0) * grid_.cellSize);
  const float dz = (height(r1, col) - height(r0, col)) / (static_cast<float>(r1 - r0) * grid_.cellSize);
  return glm::normalize(Vec3(-dx, 1, -dz));
}

int TerrainMesher::normalSpan(int row, int col, int step) const {
  // a sample on a chunk's rim belongs to every chunk around it: all of them light it alike, at the finest spacing
  const int cr1 = std::min(row / kChunkCells, plan_.rows - 1), cc1 = std::min(col / kChunkCells, plan_.cols - 1);
  const int cr0 = row % kChunkCells == 0 ? std::max(cr1 - 1, 0) : cr1;
  const int cc0 = col % kChunkCells == 0 ? std::max(cc1 - 1, 0) : cc1;
  for (int cr = cr0; cr <= cr1; ++cr)
    for (int cc = cc0; cc <= cc1; ++cc)
      if (const int s = plan_.at(cr, cc)->step; s > 0) step = std::min(step, s);
  return step;
}

float TerrainMesher::hollowAt(int row, int col) const {
  const int c0 = std::max(col - kHollowSpan, 0), c1 = std::min(col + kHollowSpan, grid_.cols - 1);
  const int r0 = std::max(row - kHollowSpan, 0), r1 = std::min(row + kHollowSpan, grid_.rows - 1);
  const float around = 0.25f * (height(row, c0) + height(row, c1) + height(r0, col) + height(r1, col));
  const float bend = (around - height(row, col)) / (static_cast<float>(kHollowSpan) * grid_.cellSize);
  return std::clamp(bend / kHollowFull, -1.0f, 1.0f);
}

Color TerrainMesher::colourAt(float row, float col, float h, Vec3 n) const {
  const float x = look_.cornerX + col * grid_.cellSize, z = look_.cornerZ + row * grid_.cellSize;
  const int r = std::clamp(static_cast<int>(std::lround(row)), 0, grid_.rows - 1);
  const int k = std::clamp(static_cast<int>(std::lround(col)), 0, grid_.cols - 1);
  const float fromSea = static_cast<float>(samplesFromSea(r, k));
  const float shore = std::clamp((static_cast<float>(kShoreSamples) - fromSea) / (kShoreSamples - 1), 0.0f, 1.0f);
  return groundColour(GroundSample{h - look_.water, latitudeAt(look_.chart, x, z), n.y, jitterAt(r, k),
                                   patchAt(row, col), hollowAt(r, k), shore});
}

void TerrainMesher::vertex(Mesh& m, const TerrainChunk& c, int row, int col, int step, float drop) const {
  const int r = c.row0 + row, k = c.col0 + col;
  const Vec3 n = normal(r, k, normalSpan(r, k, step));
  m.positions.emplace_back(static_cast<float>(col) * grid_.cellSize, height(r, k) - drop,
                           static_cast<float>(row) * grid_.cellSize);
  m.normals.push_back(n);
  m.colors.push_back(colourAt(static_cast<float>(r), static_cast<float>(k), height(r, k), n));
}

void TerrainMesher::skirtSides(int index, int out[4]) const {
  const TerrainChunk& c = plan_.chunks[static_cast<size_t>(index)];
  const int cr = index / plan_.cols, cc = index % plan_.cols;
  const TerrainChunk* n[4] = {plan_.at(cr - 1, cc), plan_.at(cr + 1, cc), plan_.at(cr, cc - 1), plan_.at(cr, cc + 1)};
  for (int s = 0; s < 4; ++s) out[s] = n[s] && n[s]->step > 0 && n[s]->step != c.step ? n[s]->step : 0;
}

namespace {
// The chunk-local sample at parameter k along a side of a chunk of nr x nc cells.
void sidePoint(int side, int k, int nr, int nc, int& row, int& col) {
  switch (side) {
    case kSouth: row = 0, col = k; return;
    case kNorth: row = nr, col = k; return;
    case kWest: row = k, col = 0; return;
    default: row = k, col = nc; return;
  }
}
}  // namespace

Vec3 TerrainMesher::cutPoint(const TerrainChunk& c, const int sides[4], Vec3 from, Vec3 to, float level) const {
  const float cell = grid_.cellSize;
  const int r0 = c.row0 + static_cast<int>(std::lround(from.z / cell)), k0 = c.col0 + static_cast<int>(std::lround(from.x / cell));
  const int r1 = c.row0 + static_cast<int>(std::lround(to.z / cell)), k1 = c.col0 + static_cast<int>(std::lround(to.x / cell));
  const int samples = std::max(std::abs(r1 - r0), std::abs(k1 - k0));
  const int nr = rowsAt_.back(), nc = colsAt_.back();
  auto onSide = [&](int side) {
    const Vec3& a = from;
    const Vec3& b = to;
    switch (side) {
      case kSouth: return a.z == 0 && b.z == 0;
      case kNorth: return a.z == static_cast<float>(nr) * cell && b.z == static_cast<float>(nr) * cell;
      case kWest: return a.x == 0 && b.x == 0;
      default: return a.x == static_cast<float>(nc) * cell && b.x == static_cast<float>(nc) * cell;
    }
  };
  for (int side = 0; side < 4; ++side) {
    if (!sides[side] || !onSide(side)) continue;
    // a skirt hangs from this side's straight line: the cut stays on it, or sinks where the ground lies lower,
    // though never below the neighbour's edge, which the skirt reaches below
    Vec3 at = from + (to - from) * ((level - from.y) / (to.y - from.y));
    const float along = (side == kSouth || side == kNorth ? at.x : at.z) / cell;
    const int step = sides[side], length = side == kSouth || side == kNorth ? nc : nr;
    const int n0 = std::min(static_cast<int>(along) / step * step, length), n1 = std::min(n0 + step, length);
    auto edge = [&](int k) {
      int row = 0, col = 0;
      sidePoint(side, k, nr, nc, row, col);
      return height(c.row0 + row, c.col0 + col);
    };
    const float theirs = edge(n0) + (edge(n1) - edge(n0)) * (n1 == n0 ? 0.0f : (along - static_cast<float>(n0)) / static_cast<float>(n1 - n0));
    at.y = std::min({at.y, theirs, grid_.heightAt(at.x + static_cast<float>(c.col0) * cell, at.z + static_cast<float>(c.row0) * cell)});
    return at;
  }
  // along the edge the ground runs straight from sample to sample: find the stretch that crosses the level
  float t = 0.5f;
  for (int i = 0; i < samples; ++i) {
    const float a = height(r0 + (r1 - r0) * i / samples, k0 + (k1 - k0) * i / samples);
    const float b = height(r0 + (r1 - r0) * (i + 1) / samples, k0 + (k1 - k0) * (i + 1) / samples);
    if ((a - level) * (b - level) <= 0 && a != b) {
      t = (static_cast<float>(i) + (level - a) / (b - a)) / static_cast<float>(samples);
      break;
    }
  }
  Vec3 at = from + (to - from) * t;
  // the ground across a cell's diagonal bends a little between its samples
  at.y = std::min(level, grid_.heightAt(at.x + static_cast<float>(c.col0) * cell, at.z + static_cast<float>(c.row0) * cell));
  return at;
}

float TerrainMesher::skirtDepth(const TerrainChunk& c, int side, int coarse) const {
  const int nr = static_cast<int>(rowsAt_.back()), nc = static_cast<int>(colsAt_.back());
  const int length = side == kSouth || side == kNorth ? nc : nr;
  auto at = [&](int k) {
    int row = 0, col = 0;
    sidePoint(side, k, nr, nc, row, col);
    return height(c.row0 + row, c.col0 + col);
  };
  // every sample, not just the finer side's: the surf's cuts on the side sink to the ground between them
  float gap = 0;
  for (int k = 0; k <= length; ++k) {
    const int k0 = k / coarse * coarse, k1 = std::min(k0 + coarse, length);
    const float t = k1 == k0 ? 0.0f : static_cast<float>(k - k0) / static_cast<float>(k1 - k0);
    gap = std::max(gap, std::abs(at(k) - (at(k0) + (at(k1) - at(k0)) * t)));
  }
  return gap + kSkirtMargin;
}

void TerrainMesher::addSkirt(Mesh& m, const TerrainChunk& c, int side, int neighbourStep) {
  const std::vector<int>& along = side == kSouth || side == kNorth ? colsAt_ : rowsAt_;
  const int nr = rowsAt_.back(), nc = colsAt_.back();
  const float depth = skirtDepth(c, side, std::max(c.step, neighbourStep));
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (int k : along) {
    int row = 0, col = 0;
    sidePoint(side, k, nr, nc, row, col);
    vertex(m, c, row, col, c.step, 0);
    vertex(m, c, row, col, c.step, depth);
  }
  for (size_t t = 0; t + 1 < along.size(); ++t) {
    const auto top = base + static_cast<uint32_t>(2 * t);
    if (!shown(m.positions[top].y) && !shown(m.positions[top + 2].y)) continue;
    m.indices.insert(m.indices.end(), {top, top + 1, top + 3, top, top + 3, top + 2});
  }
}

std::shared_ptr<Mesh> TerrainMesher::mesh(int index) {
  const TerrainChunk& c = plan_.chunks[static_cast<size_t>(index)];
  if (c.step == 0) return nullptr;
  offsets(std::min(kChunkCells, grid_.rows - 1 - c.row0), c.step, rowsAt_);
  offsets(std::min(kChunkCells, grid_.cols - 1 - c.col0), c.step, colsAt_);
  const int vr = static_cast<int>(rowsAt_.size()), vc = static_cast<int>(colsAt_.size());
  auto h = [&](int i, int j) { return height(c.row0 + rowsAt_[i], c.col0 + colsAt_[j]); };
  auto quadShown = [&](int i, int j) {
    return shown(h(i, j)) || shown(h(i, j + 1)) || shown(h(i + 1, j)) || shown(h(i + 1, j + 1));
  };
  vertexOf_.assign(static_cast<size_t>(vr) * vc, -1);
  auto slot = [&](int i, int j) -> int& { return vertexOf_[static_cast<size_t>(i) * vc + j]; };
  size_t quads = 0;
  for (int i = 0; i + 1 < vr; ++i)
    for (int j = 0; j + 1 < vc; ++j)
      if (quadShown(i, j)) {
        ++quads;
        slot(i, j) = slot(i, j + 1) = slot(i + 1, j) = slot(i + 1, j + 1) = 0;
      }
  if (quads == 0) return nullptr;

  int sides[4];
  skirtSides(index, sides);
  size_t skirtVertices = 0;
  for (int s = 0; s < 4; ++s)
    if (sides[s]) skirtVertices += 2 * (s == kSouth || s == kNorth ? colsAt_.size() : rowsAt_.size());
  const size_t used = static_cast<size_t>(std::count(vertexOf_.begin(), vertexOf_.end(), 0));
  auto m = std::make_shared<Mesh>();
  m->positions.reserve(used + skirtVertices);
  m->normals.reserve(used + skirtVertices);
  m->colors.reserve(used + skirtVertices);
  m->indices.reserve(quads * 6 + skirtVertices * 3);

  for (int i = 0; i < vr; ++i)
    for (int j = 0; j < vc; ++j)
      if (slot(i, j) == 0) {
        slot(i, j) = static_cast<int>(m->positions.size());
        vertex(*m, c, rowsAt_[i], colsAt_[j], c.step, 0);
      }
  for (int i = 0; i + 1 < vr; ++i)
    for (int j = 0; j + 1 < vc; ++j) {
      if (!quadShown(i, j)) continue;
      const auto a = static_cast<uint32_t>(slot(i, j)), b = static_cast<uint32_t>(slot(i, j + 1));
      const auto d = static_cast<uint32_t>(slot(i + 1, j)), e = static_cast<uint32_t>(slot(i + 1, j + 1));
      // Split along the diagonal whose ends differ least in height, so ridges and shores keep their line.
      if (std::abs(h(i, j) - h(i + 1, j + 1)) <= std::abs(h(i, j + 1) - h(i + 1, j)))
        m->indices.insert(m->indices.end(), {a, e, b, a, d, e});
      else
        m->indices.insert(m->indices.end(), {a, d, b, b, d, e});
    }
  // only chunks with sea in them have a shore; every chunk beside them has another spacing and a skirt between
  if (c.step == kSpacings[0])
    cutSurf(
        *m, 0, SurfBand{look_.water, kSurfAbove, kSurfBelow, kSurfWidth, kFoam},
        [&](Vec3 from, Vec3 to, float level) { return cutPoint(c, sides, from, to, level); },
        [&](Vec3 p, Vec3 n) {
          return colourAt(static_cast<float>(c.row0) + p.z / grid_.cellSize, static_cast<float>(c.col0) + p.x / grid_.cellSize,
                          p.y, n);
        });
  for (int s = 0; s < 4; ++s)
    if (sides[s]) addSkirt(*m, c, s, sides[s]);
  // the surf's cuts outgrew what was reserved: hand back the slack, the meshes live as long as the game
  m->positions.shrink_to_fit();
  m->normals.shrink_to_fit();
  m->colors.shrink_to_fit();
  m->indices.shrink_to_fit();
  return m;
}

}  // namespace ballast
