#pragma once

#include <functional>
#include <string_view>

#include "app/script_value.h"
#include "platform/registry.h"

namespace ballast {

// A place a script name reaches: it can be read, and written from a literal unless it is read-only.
struct Slot {
  std::function<ScriptValue()> read;
  // Writes a literal; false when the literal does not fit. Empty for read-only places.
  std::function<bool(std::string_view literal)> write;
  // What a write takes, for messages ("an integer", "(x,y,z)").
  std::string_view takes;
};

// The value a registered field holds.
ScriptValue readField(const FieldRef& f);
// The slot of a registered field; references are read-only (the scene wires them).
Slot fieldSlot(const FieldRef& f);
// The slot of one axis (0 x, 1 y, 2 z) of a vector.
Slot vectorAxisSlot(Vec3* v, int axis);
// The slot of one axis of a vector read and written whole through two calls.
Slot axisSlot(std::function<Vec3()> get, std::function<void(Vec3)> set, int axis);

// A slot of a number read and written through two calls.
Slot numberSlot(std::function<float()> get, std::function<void(float)> set = {});
// A slot of a flag read and written through two calls.
Slot flagSlot(std::function<bool()> get, std::function<void(bool)> set = {});

}  // namespace ballast
