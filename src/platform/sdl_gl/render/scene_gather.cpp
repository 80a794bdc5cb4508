/*
 * Flattens the scene tree into lists of what one frame draws, each entry paired with its world
 * matrix. A depth-first walk multiplies matrices downwards and picks the camera and sun on the
 * way; the camera's layer mask then thins the lists. Entries point at the scene's own components,
 * so they are good only while those live.
 */
#include "platform/sdl_gl/render/scene_gather.h"

#include <strings.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/light.h"
#include "platform/line_renderer.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"

namespace ballast::render {

namespace {
glm::mat4 localMatrix(const Transform& t) {
  // Applied to a point right to left: scale, then rotate, then move.
  return glm::scale(glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()),
                    t.localScale());
}

// With equal depth and no name to decide, the camera found first stays.
bool better(const Camera& c, const Camera* best) {
  if (!best) return true;
  if (c.depth != best->depth) return c.depth > best->depth;
  return c.gameObject().name() == kMainCameraName && best->gameObject().name() != kMainCameraName;
}

void visit(const GameObject& o, const glm::mat4& parent, SceneItems& out) {
  // Returning before the children are visited drops the whole subtree of an inactive or destroyed
  // object.
  if (!o.activeSelf() || o.isDestroyed()) return;
  const glm::mat4 model = parent * localMatrix(o.transform());
  for (const auto& c : o.components()) {
    if (!c->enabled) continue;
    const Component* p = c.get();
    if (auto* m = dynamic_cast<const MeshRenderer*>(p)) {
      if (m->visible && m->mesh)
        out.meshes.push_back({m, model, strcasecmp(o.name().c_str(), kWaterObjectName) == 0, o.layer()});
    } else if (auto* ps = dynamic_cast<const ParticleSystem*>(p)) {
      out.particles.push_back({ps, model, o.layer()});
    } else if (auto* l = dynamic_cast<const LineRenderer*>(p)) {
      if (l->positions.size() >= 2) out.lines.push_back({l, model, o.layer()});
    } else if (auto* cam = dynamic_cast<const Camera*>(p)) {
      if (better(*cam, out.camera)) out.camera = cam;
    } else if (auto* light = dynamic_cast<const Light*>(p)) {
      // Parents come before their children and siblings go in order, so the first match in that
      // order is the sun.
      if (!out.sun && light->type == Light::Type::Directional) {
        out.sun = light;
        out.sunForward = o.transform().forward();
      }
    }
  }
  for (const Transform* child : o.transform().children()) visit(child->gameObject(), model, out);
}

// The camera is known only once the walk is over, so what its mask leaves out goes afterwards.
template <class Draw>
void keepLayers(std::vector<Draw>& draws, LayerMask mask) {
  std::erase_if(draws, [mask](const Draw& d) { return (layerBit(d.layer) & mask) == 0; });
}
}  // namespace

void SceneItems::clear() {
  camera = nullptr;
  sun = nullptr;
  // This direction, straight down, stands when the walk finds no sun.
  sunForward = Vec3(0, -1, 0);
  meshes.clear();
  particles.clear();
  lines.clear();
}

void gatherScene(const GameObject& root, SceneItems& out) {
  out.clear();
  // The walk starts at root's children with an identity matrix, so root's own transform,
  // components and active flag play no part.
  for (const Transform* child : root.transform().children()) visit(child->gameObject(), glm::mat4(1.0f), out);
  // Without a camera nothing is left out; the sun is kept whatever the mask.
  const LayerMask mask = out.camera ? out.camera->cullingMask : kAllLayers;
  if (mask == kAllLayers) return;
  keepLayers(out.meshes, mask);
  keepLayers(out.particles, mask);
  keepLayers(out.lines, mask);
}

}  // namespace ballast::render
