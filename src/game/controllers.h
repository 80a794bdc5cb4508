#pragma once

#include "platform/game_object.h"
#include "platform/scene.h"

namespace ballast {

// Name of the object that carries the game's controllers.
inline constexpr const char* kControllerObject = "scrObj";
// Name of the game camera, which carries the camera rig.
inline constexpr const char* kMainCamera = "MainCamera";

// The component of type T on the active object at a path, or null.
template <class T>
T* componentAt(const Scene& scene, const char* path) {
  GameObject* o = scene.find(path);
  return o ? o->get<T>() : nullptr;
}

// The controller of type T on the controller object, or null.
template <class T>
T* controller(const Scene& scene) {
  return componentAt<T>(scene, kControllerObject);
}

}  // namespace ballast
