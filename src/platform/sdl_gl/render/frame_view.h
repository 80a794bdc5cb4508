#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/camera.h"

namespace ballast::render {

// Where a frame is seen from: the camera's matrices in GL's right-handed clip convention.
struct FrameView {
  glm::mat4 view{1.0f};  // world to GL eye space (the game's left-handed z turned into GL's -z)
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  // Directions to clip space for the sky: the view's turn without its place, always in perspective.
  glm::mat4 skyViewProjection{1.0f};
  Vec3 eye{0.0f};
  Vec3 forward{0, 0, 1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  float nearClip = 0.05f;
  float farClip = 3000;
  int width = 1, height = 1;
  // Clip planes (inside where dot(plane.xyz, p) + plane.w >= 0): left, right, bottom, top, near, far.
  glm::vec4 planes[6];
  // Whether a world-space sphere reaches into the view.
  bool sees(Vec3 center, float radius) const;
};

// The view of a camera on a screen of the given pixel size.
FrameView makeFrameView(const Camera& camera, int width, int height);

// The view used when the scene has no camera: from the origin, looking north.
FrameView defaultFrameView(int width, int height);

}  // namespace ballast::render
