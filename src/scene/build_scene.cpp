#include "scene/build_scene.h"

#include "platform/scene.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

void buildScene(Scene& scene) {
  scene.beginLoad();
  SceneParts parts;
  buildControllers(scene, parts);
  buildWorld(scene, parts);
  buildCanvas(scene, parts);
  WidgetFactory ui(scene, *parts.controllers);
  buildHelmHud(scene, parts, ui);
  buildMenuScreen(parts, ui);
  buildBoatTemplates(scene, parts);
  scene.endLoad();
}

}  // namespace ballast
