/*
 * Turns a camera's pose and lens into the matrices, axes and culling planes of one frame. A scene
 * camera and the fallback without one both go through build, so the same limits on size and clip
 * planes hold for each. The planes come from the finished view-projection, and sees tests spheres
 * against them in world space.
 */
#include "platform/sdl_gl/render/frame_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

namespace ballast::render {

namespace {
// The smallest near plane the depth buffer copes with.
constexpr float kMinNear = 0.01f;
// The depth range the sky's unit dome is drawn in, whatever the camera's clip planes.
constexpr float kSkyNear = 0.1f, kSkyFar = 10.0f;
// The field of view of an orthographic camera's sky.
constexpr float kOrthoSkyFov = 60.0f;

FrameView build(Vec3 eye, const Quat& rotation, bool orthographic, float fov, float orthoSize, float nearClip,
                float farClip, int width, int height) {
  FrameView v;
  // A size of zero would make the aspect ratio zero or a division by zero.
  v.width = std::max(1, width);
  v.height = std::max(1, height);
  v.eye = eye;
  v.forward = forwardOf(rotation);
  v.right = rightOf(rotation);
  v.up = upOf(rotation);
  v.nearClip = std::max(kMinNear, nearClip);
  // Keeps the depth range from collapsing: near 0 and far 0 become 0.01 and 0.02.
  v.farClip = std::max(v.nearClip * 2, farClip);
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(rotation);
  const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), Vec3(1, 1, -1));
  // The camera faces along its own +z, while glm's projections look down -z, so z is mirrored
  // after the inverse.
  v.view = flipZ * glm::inverse(world);
  const float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  if (orthographic) {
    const float h = orthoSize, w = orthoSize * aspect;
    v.projection = glm::ortho(-w, w, -h, h, v.nearClip, v.farClip);
  } else {
    v.projection = glm::perspective(fov * kDeg2Rad, aspect, v.nearClip, v.farClip);
  }
  v.viewProjection = v.projection * v.view;
  // glm stores columns, so after transposing, m[i] is row i. The last row plus or minus each other
  // row gives a pair of opposite planes, positive on the inside.
  const glm::mat4 m = glm::transpose(v.viewProjection);
  for (int i = 0; i < 3; ++i) {
    v.planes[i * 2] = m[3] + m[i];
    v.planes[i * 2 + 1] = m[3] - m[i];
  }
  // With unit normals a plane's result is a distance in world units, which sees can compare with a
  // radius.
  for (glm::vec4& p : v.planes) p /= glm::length(Vec3(p));
  // Leaves out the eye's position, so the sky dome turns with the camera but never comes nearer.
  const glm::mat4 turn = flipZ * glm::mat4_cast(glm::inverse(rotation));
  v.skyViewProjection = glm::perspective((orthographic ? kOrthoSkyFov : fov) * kDeg2Rad, aspect, kSkyNear, kSkyFar) * turn;
  return v;
}
}  // namespace

// A sphere is rejected once it lies wholly behind one plane: 3 units behind, radius 2 is out and
// radius 5 stays. Near the frustum's corners an unseen sphere may still pass, which costs a draw
// but loses nothing visible.
bool FrameView::sees(Vec3 center, float radius) const {
  for (const glm::vec4& p : planes)
    if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
  return true;
}

FrameView makeFrameView(const Camera& c, int width, int height) {
  const Transform& t = c.transform();
  return build(t.position(), t.rotation(), c.orthographic, c.fieldOfView, c.orthographicSize, c.nearClip,
               c.farClip, width, height);
}

FrameView defaultFrameView(int width, int height) {
  const Camera defaults;
  // The quaternion takes w first, so this is no rotation.
  return build(Vec3(0.0f), Quat(1, 0, 0, 0), false, defaults.fieldOfView, defaults.orthographicSize,
               defaults.nearClip, defaults.farClip, width, height);
}

}  // namespace ballast::render
