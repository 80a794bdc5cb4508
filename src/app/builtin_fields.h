#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/script_slot.h"

namespace ballast {

class GameObject;
class Scene;

// Whether a class name is one of the built-in parts every object offers (Transform, Rigidbody, Camera, Widget).
bool isBuiltinClass(std::string_view cls);
// The slot of a built-in part's property on an object, or nothing with the reason in error.
std::optional<Slot> builtinSlot(Scene& scene, GameObject& o, std::string_view cls, std::string_view field,
                                std::string& error);

}  // namespace ballast
