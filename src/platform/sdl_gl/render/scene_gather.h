#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/draw_layer.h"
#include "platform/world_math.h"

namespace ballast {
class Camera;
class GameObject;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
}  // namespace ballast

namespace ballast::render {

// A mesh to draw with its object's world matrix; water surfaces get the wave shader.
struct MeshDraw {
  const MeshRenderer* renderer = nullptr;
  glm::mat4 model{1.0f};
  bool water = false;
  DrawLayer layer = DrawLayer::World;
};

// A particle effect with its object's world matrix.
struct ParticleDraw {
  const ParticleSystem* system = nullptr;
  glm::mat4 model{1.0f};
  DrawLayer layer = DrawLayer::World;
};

// A polyline with its object's world matrix.
struct LineDraw {
  const LineRenderer* line = nullptr;
  glm::mat4 model{1.0f};
  DrawLayer layer = DrawLayer::World;
};

// Everything one frame draws, found in one walk over the active objects.
struct SceneItems {
  // The enabled camera with the highest depth ("MainCamera" wins a tie), or null.
  const Camera* camera = nullptr;
  // The first enabled directional light, or null; it shines along sunForward.
  const Light* sun = nullptr;
  Vec3 sunForward{0, -1, 0};
  std::vector<MeshDraw> meshes;
  std::vector<ParticleDraw> particles;
  std::vector<LineDraw> lines;
  void clear();
};

// The name that marks an object's mesh as the animated sea surface (any letter case).
inline constexpr const char* kWaterObjectName = "water";
// The name of the camera preferred among cameras of equal depth.
inline constexpr const char* kMainCameraName = "MainCamera";

// Walks the active objects under root and collects what the frame's camera draws (the layers its mask holds).
void gatherScene(const GameObject& root, SceneItems& out);

}  // namespace ballast::render
