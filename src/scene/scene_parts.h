#pragma once

namespace ballast {

class GameObject;
class ButtonManager;
class CamMove;
class Map;
class Menu;
class Office;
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
};

// The controller object "scrObj" with every controller.
void buildControllers(Scene& scene, SceneParts& parts);
// The camera with its rig, the sun, the water, the underwater scenery and the snow.
void buildWorld(Scene& scene, SceneParts& parts);
// The canvas that every panel hangs from.
void buildCanvas(Scene& scene, SceneParts& parts);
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
// The deck guns and the machine gun fitted to boats.
void buildGunTemplates(Scene& scene, SceneParts& parts);
// The helm: telegraph and speed panel, course ring, instruments, message line and helm buttons.
void buildHelmHud(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The five boat templates with every part the game looks up.
void buildBoatTemplates(Scene& scene, SceneParts& parts);

}  // namespace ballast
