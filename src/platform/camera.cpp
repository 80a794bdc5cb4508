/*
 * Converts between screen pixels and world space for perspective and orthographic cameras. All
 * three conversions share the same half extents and a -1..1 view coordinate, so a change to one
 * must be matched in the others. Only the object's position and rotation enter, not its scale.
 */
#include "platform/camera.h"

#include <cmath>

#include "platform/game_object.h"

namespace ballast {

namespace {
// Half the view's extents at unit distance (perspective) or in world units (orthographic).
Vec2 halfExtents(const Camera& c, Vec2 screenSize) {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  // With a 60 degree field of view this is tan(30°), about 0.577; at 1280x720 the half width is
  // then about 1.026.
  const float halfH = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * 0.5f * kDeg2Rad);
  return {halfH * aspect, halfH};
}
}  // namespace

Ray Camera::screenPointToRay(Vec2 screen, Vec2 screenSize) const {
  const Vec2 e = halfExtents(*this, screenSize);
  // Maps pixels to -1..1, so x = 960 of 1280 gives 0.5. Both screen sides must be nonzero.
  const Vec2 ndc = Vec2(screen.x / screenSize.x, screen.y / screenSize.y) * 2.0f - 1.0f;
  const Transform& t = transform();
  if (orthographic) {
    const Vec3 o = t.position() + t.right() * (ndc.x * e.x) + t.up() * (ndc.y * e.y) + t.forward() * nearClip;
    return {o, t.forward()};
  }
  // Forward has length 1 here, which is why the unit-distance extents apply unscaled.
  const Vec3 d = glm::normalize(t.forward() + t.right() * (ndc.x * e.x) + t.up() * (ndc.y * e.y));
  return {t.position() + d * nearClip, d};
}

Vec3 Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Transform& t = transform();
  const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  const Vec2 e = halfExtents(*this, screenSize);
  // Avoids dividing by zero in the camera's plane. Behind the camera z is negative and x and y
  // come out mirrored, so check z first.
  const float depthScale = orthographic ? 1.0f : (local.z != 0 ? local.z : 1e-6f);
  const Vec2 ndc(local.x / depthScale / e.x, local.y / depthScale / e.y);
  return {(ndc.x + 1) * 0.5f * screenSize.x, (ndc.y + 1) * 0.5f * screenSize.y, local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  const Transform& t = transform();
  const Vec2 e = halfExtents(*this, screenSize);
  const Vec2 ndc = Vec2(screen.x / screenSize.x, screen.y / screenSize.y) * 2.0f - 1.0f;
  // Here z is depth along forward, not distance along the ray.
  const float scale = orthographic ? 1.0f : screen.z;
  const Vec3 local(ndc.x * e.x * scale, ndc.y * e.y * scale, screen.z);
  return t.position() + t.rotation() * local;
}

}  // namespace ballast
