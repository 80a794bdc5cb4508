#include "scene/build_scene.h"

#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

void registerGame(Registry&) {}

void buildScene(Scene& scene) {
  scene.beginLoad();
  scene.create("scrObj");
  scene.endLoad();
}

}  // namespace ballast
