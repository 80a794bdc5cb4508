#pragma once

#include <memory>
#include <vector>

#include "platform/colliders.h"
#include "platform/mesh.h"
#include "scene/terrain_climate.h"

namespace ballast {

// Cells along each side of a terrain chunk, the unit the renderer culls.
inline constexpr int kChunkCells = 64;
// Sea bed this far below the surface is never seen through the water, so it is not meshed.
inline constexpr float kHiddenDepth = 60;

// One square of a terrain's mesh: its corner sample on the grid and the spacing of the samples it is meshed at.
struct TerrainChunk {
  int row0 = 0, col0 = 0;
  int step = 0;  // 0: all hidden sea bed, not meshed
};

// A grid laid out in chunks, south-west first, row by row.
struct TerrainChunkPlan {
  int rows = 0, cols = 0;
  std::vector<TerrainChunk> chunks;
  // The chunk at (row, column) of the layout, or null outside it.
  const TerrainChunk* at(int row, int col) const;
};

// Picks each chunk's spacing: every 2nd sample where the coast runs, coarser with each chunk further inland,
// and nothing where the whole chunk is sea bed deeper than kHiddenDepth.
TerrainChunkPlan planTerrainChunks(const HeightGrid& grid, float water);

// What a terrain's vertices are coloured by.
struct TerrainLook {
  float water = 0;          // sea surface in the terrain's frame
  ChartProjection chart;    // for the latitude
  float cornerX = 0, cornerZ = 0;  // where the grid's corner sample lies in the terrain's frame
};

// Meshes chunks of one grid: smooth shared vertices coloured by height, slope and latitude, hidden sea bed left
// out, surf cut in along the waterline, and skirts hanging from the edges that meet a chunk of another spacing so
// no crack shows between them.
class TerrainMesher {
 public:
  TerrainMesher(const HeightGrid& grid, const TerrainChunkPlan& plan, const TerrainLook& look);
  // The mesh of the plan's chunk at index, in the chunk's own frame (its corner sample at the origin);
  // null when nothing of it is meshed.
  std::shared_ptr<Mesh> mesh(int index);

 private:
  float height(int row, int col) const { return grid_.heights[static_cast<size_t>(row) * grid_.cols + col]; }
  bool shown(float h) const { return h > look_.water - kHiddenDepth; }
  Vec3 normal(int row, int col, int step) const;
  // The spacing a sample's normal is taken over: the finest of the chunks it belongs to.
  int normalSpan(int row, int col, int step) const;
  // Samples from a sample to the nearest one under the water, up to a shore's width.
  int samplesFromSea(int row, int col) const;
  // -1 on a ridge .. 1 in a hollow, at a sample.
  float hollowAt(int row, int col) const;
  // The ground's colour at a point in samples (row, column) of height h with normal n.
  Color colourAt(float row, float col, float h, Vec3 n) const;
  void vertex(Mesh& m, const TerrainChunk& c, int row, int col, int step, float drop) const;
  // Neighbour spacing across each side (south, north, west, east) when it differs and a skirt is needed; else 0.
  void skirtSides(int index, int out[4]) const;
  // Where the ground under the edge from..to of chunk c (chunk frame) meets a level; on a side a skirt hangs from
  // (sides as skirtSides gives them) on or below that side's line.
  Vec3 cutPoint(const TerrainChunk& c, const int sides[4], Vec3 from, Vec3 to, float level) const;
  float skirtDepth(const TerrainChunk& c, int side, int coarse) const;
  void addSkirt(Mesh& m, const TerrainChunk& c, int side, int neighbourStep);

  const HeightGrid& grid_;
  const TerrainChunkPlan& plan_;
  TerrainLook look_;
  std::vector<int> rowsAt_, colsAt_;  // sample offsets of the chunk being meshed
  std::vector<int> vertexOf_;         // mesh vertex of each of those samples, -1 if unused
};

}  // namespace ballast
