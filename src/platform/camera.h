#pragma once

#include "platform/component.h"
#include "platform/draw_layer.h"

namespace ballast {

// A ray from a point along a direction.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0, 0, 1};
};

// A camera looking along its object's forward direction; perspective or orthographic.
class Camera : public ComponentOf<Camera> {
 public:
  std::string_view className() const override { return "Camera"; }
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float nearClip = 0.05f;
  float farClip = 3000;
  int depth = 0;  // cameras draw from low to high depth
  bool fog = true;  // whether the scene's fog shows in this camera's view (a top view from high above has none)
  LayerMask cullingMask = kAllLayers;  // the drawing layers this camera shows
  // The ray through a screen point (pixels, origin lower left) of a screen of that size.
  Ray screenPointToRay(Vec2 screen, Vec2 screenSize) const;
  // A world point's screen position in pixels, with its distance in front of the camera in z.
  Vec3 worldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  // The world point at a screen position (pixels) and distance in front of the camera.
  Vec3 screenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
};

}  // namespace ballast
