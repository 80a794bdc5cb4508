/*
 * Builds slots, pairs of read and write calls through which a script reaches a value. A registered
 * field is read by the type of the pointer its FieldRef holds and written by handing the literal
 * to assignField. Axis, number and flag slots work through getter and setter calls instead, with
 * vectorAxisSlot built on axisSlot and axisSlot on numberSlot. The closures keep copies of the
 * pointers and calls they are given, so what those point to must outlive the slot.
 */
#include "app/script_slot.h"

#include <type_traits>

#include "platform/field_text.h"
#include "platform/game_object.h"

namespace ballast {

namespace {
constexpr std::string_view kTakesNumber = "a number";
constexpr std::string_view kTakesFlag = "true or false";

// Marked integral, so against a whole-number literal such as (255,0,0,255) the channels compare
// exactly.
Tuple colourTuple(Color32 c) { return Tuple{{double(c.r), double(c.g), double(c.b), double(c.a)}, 4, true}; }

template <class T>
std::string_view takesFor() {
  if constexpr (std::is_same_v<T, int>) return "an integer";
  else if constexpr (std::is_floating_point_v<T>) return kTakesNumber;
  else if constexpr (std::is_same_v<T, bool>) return kTakesFlag;
  else if constexpr (std::is_same_v<T, std::string>) return "a \"string\"";
  else if constexpr (std::is_same_v<T, Vec3>) return "(x,y,z)";
  else return "(r,g,b,a)";
}
}  // namespace

ScriptValue readField(const FieldRef& f) {
  return std::visit(
      [](auto* p) -> ScriptValue {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, int>) return Number{double(*p), Number::Width::integer};
        else if constexpr (std::is_same_v<T, float>) return Number{double(*p), Number::Width::single};
        else if constexpr (std::is_floating_point_v<T>) return Number{double(*p), Number::Width::wide};
        else if constexpr (std::is_same_v<T, bool>) return *p;
        else if constexpr (std::is_same_v<T, std::string>) return *p;
        else if constexpr (std::is_same_v<T, Vec3>) return Tuple{{p->x, p->y, p->z, 0}, 3, false};
        else if constexpr (std::is_same_v<T, Color32>) return colourTuple(*p);
        else if constexpr (std::is_same_v<T, Color>) return colourTuple(p->to32());
        else return ObjectName{p->object() ? p->object()->path() : std::string()};
      },
      f);
}

Slot fieldSlot(const FieldRef& f) {
  Slot s;
  s.read = [f] { return readField(f); };
  std::visit(
      [&s, &f](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        // A reference leaves write and takes empty, which marks the slot read-only.
        if constexpr (!std::is_base_of_v<RefBase, T>) {
          s.write = [f](std::string_view literal) { return assignField(f, literal); };
          s.takes = takesFor<T>();
        }
      },
      f);
  return s;
}

Slot vectorAxisSlot(Vec3* v, int axis) {
  return axisSlot([v] { return *v; }, [v](Vec3 x) { *v = x; }, axis);
}

Slot axisSlot(std::function<Vec3()> get, std::function<void(Vec3)> set, int axis) {
  return numberSlot([get, axis] { return get()[axis]; },
                    [get, set, axis](float x) {
                      // The vector is read anew at write time, so the other two axes keep their
                      // current values: writing 5 to y of (1,2,3) sets (1,5,3).
                      Vec3 v = get();
                      v[axis] = x;
                      set(v);
                    });
}

Slot numberSlot(std::function<float()> get, std::function<void(float)> set) {
  Slot s;
  s.read = [get] { return ScriptValue{Number{get(), Number::Width::single}}; };
  if (set) {
    s.write = [set](std::string_view literal) {
      // A literal that does not parse makes the write return false without calling set, so the
      // value stays as it was.
      auto v = parseFloat(literal);
      if (v) set(*v);
      return v.has_value();
    };
    s.takes = kTakesNumber;
  }
  return s;
}

Slot flagSlot(std::function<bool()> get, std::function<void(bool)> set) {
  Slot s;
  s.read = [get] { return ScriptValue{get()}; };
  if (set) {
    s.write = [set](std::string_view literal) {
      // Just these two exact words pass; 1 or True is refused and set is not called.
      if (literal != "true" && literal != "false") return false;
      set(literal == "true");
      return true;
    };
    s.takes = kTakesFlag;
  }
  return s;
}

}  // namespace ballast
