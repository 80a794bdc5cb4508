#pragma once

#include "platform/color.h"
#include "platform/component.h"

namespace ballast {

// A light; a directional light shines along its object's forward direction.
class Light : public ComponentOf<Light> {
 public:
  std::string_view className() const override { return "Light"; }
  enum class Type { Directional, Point };
  Type type = Type::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  float range = 10;  // point lights
};

}  // namespace ballast
