#include "scene/build_scene.h"

#include "boat/button_manager.h"
#include "maps/map.h"
#include "platform/scene.h"
#include "scene/build_terrain.h"
#include "scene/pictures.h"
#include "scene/scene_parts.h"
#include "scene/widget_factory.h"

namespace ballast {

namespace {
void wireTerrains(const Terrains& t, SceneParts& parts) {
  parts.map->terBlack = t.black;
  parts.map->terBar = t.barents;
  ButtonManager& helm = *parts.helm;
  helm.nov = t.nov;
  helm.sev = t.sev;
  helm.ods = t.ods;
  helm.mur = t.mur;
  helm.arh = t.arh;
  helm.vara = t.vara;
}
}  // namespace

bool buildScene(Scene& scene, std::string& error) {
  addMenuPictures();
  addDockPictures();
  addTutorialPictures();
  scene.beginLoad();
  SceneParts parts;
  buildControllers(scene, parts);
  buildWorld(scene, parts);
  Terrains terrains;
  const bool terrainsBuilt = buildTerrains(scene, terrains, error);
  if (terrainsBuilt) wireTerrains(terrains, parts);
  buildCanvas(scene, parts);
  WidgetFactory ui(scene, *parts.controllers);
  buildHelmHud(scene, parts, ui);
  // the tactical map's controls lie over the torpedo timer, which stays up while a torpedo runs
  buildTorpedoPanels(scene, parts, ui);
  buildTacticMap(scene, parts, ui);
  buildDepthPanel(parts, ui);
  buildViewPanels(scene, parts, ui);
  buildGunPanels(scene, parts, ui);
  buildMapScreen(parts, ui);
  buildDock(parts, ui);
  // the letter types over the chart and the dock alike
  buildTaskLetter(parts, ui);
  buildLogPanel(parts, ui);
  // the menu and the tutorial lie over every screen of play, the fade over everything
  buildMenuScreen(parts, ui);
  buildTutorial(parts, ui);
  buildFadeOverlay(parts, ui);
  buildBoatTemplates(scene, parts);
  buildGunTemplates(scene, parts);
  buildDockModels(scene, parts);
  buildShipTemplates(scene, parts);
  // after the ships: the aircraft fire the ships' machine-gun bullet
  buildAircraftTemplates(scene, parts);
  buildTorpedoTemplate(scene, parts);
  buildShellTemplates(scene, parts);
  buildChargeTemplates(scene, parts);
  buildEnemyGunTemplates(scene, parts);
  // after the ships, the charges and the guns it hands out
  armEscortTemplates(scene, parts);
  // after every template family, so each encounter finds its template by name
  wireEncounterTemplates(scene, parts);
  scene.endLoad();
  return terrainsBuilt;
}

}  // namespace ballast
