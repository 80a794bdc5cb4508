#pragma once

#include <string>

namespace ballast {

class Scene;
class Registry;

// Names every controller's class-wide fields, instance fields and operations; once per program.
void registerGame(Registry& registry);
// Builds the one scene: the controller object, the canvas and widgets, camera, lights, water, terrains, templates;
// false with a message naming the file when a data file the scene needs is missing or unreadable.
bool buildScene(Scene& scene, std::string& error);

}  // namespace ballast
