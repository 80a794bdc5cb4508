#pragma once

#include <memory>
#include <string>

#include "platform/mesh.h"
#include "platform/scene.h"

namespace ballast {

// A named child part of a model at a local position.
inline GameObject& part(Scene& scene, GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& o = scene.create(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// Gives an object a mesh to draw.
inline void meshPart(GameObject& o, std::shared_ptr<Mesh> mesh) { o.add<MeshRenderer>().mesh = std::move(mesh); }

}  // namespace ballast
