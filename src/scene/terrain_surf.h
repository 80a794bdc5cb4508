#pragma once

#include <cstddef>
#include <functional>

#include "platform/color.h"
#include "platform/mesh.h"

namespace ballast {

// The surf along a shore: foam on the waterline, fading into the ground's own colour a little way up the shore and
// a little way down under the surface.
struct SurfBand {
  float water = 0;     // sea surface in the mesh's frame
  float above = 0;     // the foam reaches this high up the shore
  float below = 0;     // and this deep under the surface
  float width = 0;     // the foam's reach across the ground from the waterline, so a flat shore is not foam all over
  Color foam;
};

// The ground's colour at a point of the mesh with its normal, for the vertices a cut makes.
using GroundColour = std::function<Color(Vec3 position, Vec3 normal)>;

// Where the ground under an edge of the mesh (from, to: two of its vertices, in its frame) meets a level, on
// that edge: the ground the mesh was made from, finer than the mesh, so the shore drawn follows the one boats run
// aground on.
using SurfGround = std::function<Vec3(Vec3 from, Vec3 to, float level)>;

// Cuts the triangles of m from index firstIndex on that cross the band's levels (the waterline, a level close above
// it, the foam's top; under the water the sea hides the foam's edge, which is left uncut) along those levels,
// colours the new vertices by colour and tints every vertex within the band toward foam, most on the waterline.
// An edge is cut once, where ground says, for the triangles on both its sides, so no crack opens.
void cutSurf(Mesh& m, size_t firstIndex, const SurfBand& band, const SurfGround& ground, const GroundColour& colour);

}  // namespace ballast
