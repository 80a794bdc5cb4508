#pragma once

namespace ballast {

class Scene;
class Registry;

// Names every controller's class-wide fields, instance fields and operations; once per program.
void registerGame(Registry& registry);
// Builds the one scene: the controller object, the canvas and widgets, camera, lights, water, terrains, templates.
void buildScene(Scene& scene);

}  // namespace ballast
