#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/component.h"

namespace ballast {

// A polyline through points, in world space or its object's frame.
class LineRenderer : public ComponentOf<LineRenderer> {
 public:
  std::string_view className() const override { return "LineRenderer"; }
  std::vector<Vec3> positions;
  float width = 1;
  Color color{0.2f, 0.2f, 0.2f, 1};
  bool useWorldSpace = true;
};

}  // namespace ballast
