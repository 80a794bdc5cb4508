#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/script_slot.h"

namespace ballast {

class Component;
class GameObject;
class Scene;

// A name split into its parts: [PATH:]Class.member[.axis].
struct MemberName {
  std::string_view path;  // empty: the component on the class's host object
  std::string_view cls;
  std::string_view member;
  std::string_view axis;  // "", "x", "y" or "z"
};

// Splits a name; false with the reason in error when it is not of that form.
bool parseMemberName(std::string_view name, MemberName& out, std::string& error);

// The object a PATH names: a slash path from the top (hidden objects too), #TAG (the first active
// object with the tag) or @NAME (the object a registered reference field holds); null with the reason.
GameObject* resolveObject(Scene& scene, std::string_view path, std::string& error);
// The object a registered reference field (Class.field or PATH:Class.field) holds, null when it holds
// none; false with the reason in error when the name is no reference field.
bool resolveReference(Scene& scene, std::string_view name, GameObject*& held, std::string& error);
// The component a name's class means: on the object at its path, else on the class's host object.
Component* resolveComponent(Scene& scene, const MemberName& name, std::string& error);
// The place a field name reaches: a class-wide or instance field, one axis of a vector field, or a built-in part's property.
std::optional<Slot> resolveSlot(Scene& scene, std::string_view name, std::string& error);

}  // namespace ballast
