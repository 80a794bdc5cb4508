/*
 * Puts the game's controllers on one object and records them in SceneParts, where buildDock and
 * buildDepthPanel find the ones they need.
 */
#include "boat/button_manager.h"
#include "boat/keyboard_helm.h"
#include "dock/office.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "maps/tactik_map.h"
#include "platform/scene.h"
#include "scene/scene_parts.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

void buildControllers(Scene& scene, SceneParts& parts) {
  GameObject& o = scene.create(kControllerObject);
  parts.controllers = &o;
  parts.menu = &o.add<Menu>();
  parts.office = &o.add<Office>();
  parts.map = &o.add<Map>();
  parts.scenario = &o.add<Scenario>();
  parts.scenario->scrObj = &o;
  parts.helm = &o.add<ButtonManager>();
  // These two are not recorded in SceneParts, so other builders cannot reach them through it.
  o.add<TactikMap>();
  o.add<KeyboardHelm>();
  // The helm steers toward the heading of this object.
  parts.helm->turnObj = &scene.create("turnObj");
}

}  // namespace ballast
