#pragma once

namespace ballast {

class GameObject;
class ButtonManager;
class CamMove;
class Map;
class Menu;
class Office;
class Scenario;
class Scene;
class WidgetFactory;

// What the builders of one scene hand each other while they wire it.
struct SceneParts {
  GameObject* controllers = nullptr;  // "scrObj"
  GameObject* canvas = nullptr;
  GameObject* camera = nullptr;       // "MainCamera"
  Menu* menu = nullptr;
  ButtonManager* helm = nullptr;
  Office* office = nullptr;
  Map* map = nullptr;
  CamMove* rig = nullptr;
  Scenario* scenario = nullptr;
  // The global map's chart picture ("mapObj"), which carries the task area's mark; null until it is built.
  GameObject* mapPicture = nullptr;
  // The row of view buttons, which comes and goes with the helm's compass; null until the views are built.
  GameObject* viewRow = nullptr;
};

// The controller object "scrObj" with every controller.
void buildControllers(Scene& scene, SceneParts& parts);
// The camera with its rig, the sun, the water, the underwater scenery and the snow.
void buildWorld(Scene& scene, SceneParts& parts);
// The underwater scenery the rig shows below the surface: the backdrop, the light shafts and the drifting motes.
void buildUnderwater(Scene& scene, CamMove& rig);
// The canvas that every panel hangs from.
void buildCanvas(Scene& scene, SceneParts& parts);
// The depth orders' panel with the battery gauge, and the periscope mark on the depth gauge.
void buildDepthPanel(SceneParts& parts, WidgetFactory& ui);
// The tally panel: the date, the event log and the patrol's and the career's tallies.
void buildLogPanel(SceneParts& parts, WidgetFactory& ui);
// The main menu: background, buttons, language, version line, new-game, sea and exit questions.
void buildMenuScreen(SceneParts& parts, WidgetFactory& ui);
// The tutorial's pages.
void buildTutorial(SceneParts& parts, WidgetFactory& ui);
// The dock's panels and pop-ups: roster, boat information, armament, crew, port.
void buildDock(SceneParts& parts, WidgetFactory& ui);
// The full-screen fade, above every other widget.
void buildFadeOverlay(SceneParts& parts, WidgetFactory& ui);
// The dock models of the two seas.
void buildDockModels(Scene& scene, SceneParts& parts);
// The helm: telegraph and speed panel, course ring, instruments, message line and helm buttons.
void buildHelmHud(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The tactical map: its top-view camera, route and bearing lines, boat marker template and controls.
void buildTacticMap(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The launcher panels with their buttons and torpedo count, and the torpedo timer panel.
void buildTorpedoPanels(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The torpedo template with its propeller, bubble trail, sound and blast.
void buildTorpedoTemplate(Scene& scene, SceneParts& parts);
// The global map: background, chart with its markers and route layer, and the map's controls.
void buildMapScreen(SceneParts& parts, WidgetFactory& ui);
// The five boat templates with every part the game looks up.
void buildBoatTemplates(Scene& scene, SceneParts& parts);
// The task letter's panel, the task button at sea and the task area's mark.
void buildTaskLetter(SceneParts& parts, WidgetFactory& ui);
// The two enemy aircraft templates.
void buildAircraftTemplates(Scene& scene, SceneParts& parts);
// The depth charge with its splash, underwater burst and surface boil.
void buildChargeTemplates(Scene& scene, SceneParts& parts);
// The warships' gun mount, the enemy shell and their effects.
void buildEnemyGunTemplates(Scene& scene, SceneParts& parts);
// Gives the escort templates their charge rails and charge, and the warships their gun mounts.
void armEscortTemplates(Scene& scene, SceneParts& parts);
// The view modes' panels and buttons: periscope with its dial and zoom, tower and binoculars, the identification
// read-out, the launcher panels the periscope shows.
void buildViewPanels(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The deck-gun and machine-gun panels, the gun sight and the aiming surface.
void buildGunPanels(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The deck-gun shell, its muzzle flash, the machine-gun bullet and their splashes and hits.
void buildShellTemplates(Scene& scene, SceneParts& parts);
// The deck guns of the four calibres and the machine gun that the dock fits to the boat.
void buildGunTemplates(Scene& scene, SceneParts& parts);
// Hands the encounter templates, found by name, to the mission controller.
void wireEncounterTemplates(const Scene& scene, SceneParts& parts);
// The ship templates, the convoy formation and the enemy machine-gun bullet.
void buildShipTemplates(Scene& scene, SceneParts& parts);

}  // namespace ballast
