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
// The main menu's career controls.
void buildMenuScreen(SceneParts& parts, WidgetFactory& ui);
// The helm: telegraph and speed panel, course ring, instruments, message line and helm buttons.
void buildHelmHud(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The launcher panels with their buttons and torpedo count, and the torpedo timer panel.
void buildTorpedoPanels(Scene& scene, SceneParts& parts, WidgetFactory& ui);
// The torpedo template with its propeller, bubble trail, sound and blast.
void buildTorpedoTemplate(Scene& scene, SceneParts& parts);
// The five boat templates with every part the game looks up.
void buildBoatTemplates(Scene& scene, SceneParts& parts);

}  // namespace ballast
