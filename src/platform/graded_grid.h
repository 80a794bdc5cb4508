#pragma once

#include <memory>

#include "platform/mesh.h"

namespace ballast {

// A flat square grid in the x-z plane, centred on the origin and facing up, whose cells are `finest` across at
// the centre and widen steadily toward the edges: a sea that is fine where the eye is and cheap at the horizon.
std::shared_ptr<Mesh> gradedGrid(float size, int cells, float finest, Color color);

}  // namespace ballast
