/*
 * Turns a class and field name into a Slot that reads, and where allowed writes, a property of an
 * engine part on a given object. builtinSlot picks the function for the class, which finds the
 * part and then matches the field. Failures come back as an empty optional with the reason in
 * error. The slots hold raw pointers or references to the object and its parts, so they must not
 * be used after the object or part is gone.
 */
#include "app/builtin_fields.h"

#include <array>
#include <glm/geometric.hpp>

#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/game_object.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// Keep these names in step with the chain in builtinSlot: a name found only here passes
// isBuiltinClass and then fails there as an unknown class.
constexpr std::array<std::string_view, 5> kBuiltins{"Transform", "Rigidbody", "Camera", "Widget", "Collider"};
constexpr std::array<std::string_view, 3> kPlaceAxes{"x", "y", "z"};
// The order is that of the Euler vector's components, so "yaw" has index 1 and selects y.
constexpr std::array<std::string_view, 3> kAngleAxes{"pitch", "yaw", "roll"};

// Compares exactly, case included, and gives -1 for no match, which is why callers test for an
// index of 0 or more.
int indexOf(std::string_view name, const auto& names) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Returns the empty slot itself, so a caller can report and leave in one statement. The list in
// known is written by hand at each call and has to follow the fields handled above it.
std::optional<Slot> unknownField(std::string_view cls, std::string_view field, std::string_view known,
                                 std::string& error) {
  error = "unknown field " + std::string(cls) + "." + std::string(field) + " (it has " + std::string(known) + ")";
  return std::nullopt;
}

std::optional<Slot> missingPart(const GameObject& o, std::string_view part, std::string& error) {
  error = "no " + std::string(part) + " on " + o.path();
  return std::nullopt;
}

// The transform gives out position and angles as whole vectors, so each slot gets a getter and a
// setter for the vector together with the index of the one component it stands for.
std::optional<Slot> transformSlot(GameObject& o, std::string_view field, std::string& error) {
  Transform* t = &o.transform();
  if (int axis = indexOf(field, kPlaceAxes); axis >= 0)
    return axisSlot([t] { return t->position(); }, [t](Vec3 p) { t->setPosition(p); }, axis);
  if (int axis = indexOf(field, kAngleAxes); axis >= 0)
    return axisSlot([t] { return t->eulerAngles(); }, [t](Vec3 e) { t->setEulerAngles(e); }, axis);
  return unknownField("Transform", field, "x, y, z, pitch, yaw, roll", error);
}

std::optional<Slot> rigidbodySlot(GameObject& o, std::string_view field, std::string& error) {
  Rigidbody* rb = o.get<Rigidbody>();
  if (!rb) return missingPart(o, "Rigidbody", error);
  // Speed is the length of the velocity, so (3, 0, 4) reads as 5. It has no setter, since a length
  // alone gives no direction.
  if (field == "speed") return numberSlot([rb] { return glm::length(rb->velocity()); });
  if (field == "mass") return numberSlot([rb] { return rb->mass(); }, [rb](float v) { rb->setMass(v); });
  if (field == "drag") return numberSlot([rb] { return rb->drag(); }, [rb](float v) { rb->setDrag(v); });
  if (field == "angularDrag")
    return numberSlot([rb] { return rb->angularDrag(); }, [rb](float v) { rb->setAngularDrag(v); });
  if (field == "gravity")
    return flagSlot([rb] { return rb->useGravity(); }, [rb](bool g) { rb->setUseGravity(g); });
  return unknownField("Rigidbody", field, "speed, mass, drag, angularDrag, gravity", error);
}

std::optional<Slot> cameraSlot(GameObject& o, std::string_view field, std::string& error) {
  Camera* cam = o.get<Camera>();
  if (!cam) return missingPart(o, "Camera", error);
  // These are plain members, so the slot refers to them directly instead of going through a getter
  // and a setter.
  if (field == "fov") return fieldSlot(FieldRef{&cam->fieldOfView});
  if (field == "orthoSize") return fieldSlot(FieldRef{&cam->orthographicSize});
  if (field == "enabled") return fieldSlot(FieldRef{&cam->enabled});
  return unknownField("Camera", field, "fov, orthoSize, enabled", error);
}

// The first collider of the object: whether it is on, and the radius of a sphere or capsule.
std::optional<Slot> colliderSlot(GameObject& o, std::string_view field, std::string& error) {
  Collider* col = o.get<Collider>();
  if (!col) return missingPart(o, "Collider", error);
  if (field == "enabled") return flagSlot([col] { return col->isEnabled(); }, [col](bool on) { col->setEnabled(on); });
  if (field == "radius") {
    // The radius lives in the concrete shapes and not in Collider, hence the casts. A collider of
    // another shape is reported as lacking a sphere or capsule.
    if (auto* c = dynamic_cast<CapsuleCollider*>(col))
      return numberSlot([c] { return c->radius(); }, [c](float r) { c->setRadius(r); });
    if (auto* c = dynamic_cast<SphereCollider*>(col))
      return numberSlot([c] { return c->radius(); }, [c](float r) { c->setRadius(r); });
    return missingPart(o, "SphereCollider or CapsuleCollider", error);
  }
  return unknownField("Collider", field, "enabled, radius", error);
}

// The switch of whichever control the widget carries.
bool* interactableOf(const GameObject& o) {
  // The first control found wins, in this order, and null means the object has none of the four.
  if (auto* b = o.get<Button>()) return &b->interactable;
  if (auto* s = o.get<Slider>()) return &s->interactable;
  if (auto* t = o.get<Toggle>()) return &t->interactable;
  if (auto* d = o.get<Dropdown>()) return &d->interactable;
  return nullptr;
}

std::optional<Slot> widgetSlot(Scene& scene, GameObject& o, std::string_view field, std::string& error) {
  // Reading and writing differ here: the read asks for the state within the hierarchy, while the
  // write sets the object's own flag. A child switched on under an inactive parent can therefore
  // still read false.
  if (field == "active")
    return flagSlot([&o] { return o.activeInHierarchy(); }, [&o](bool a) { o.setActive(a); });
  if (field == "text") {
    // A button's label is usually a child of the button.
    Text* text = o.getInChildren<Text>();
    if (!text) return missingPart(o, "Text", error);
    return fieldSlot(FieldRef{&text->text});
  }
  if (field == "interactable") {
    bool* on = interactableOf(o);
    if (!on) return missingPart(o, "Button, Slider, Toggle or Dropdown", error);
    return fieldSlot(FieldRef{on});
  }
  if (field == "color") {
    // Looks on the object itself only, unlike text, which also searches the children.
    Image* image = o.get<Image>();
    if (!image) return missingPart(o, "Image", error);
    return fieldSlot(FieldRef{&image->color});
  }
  if (field == "value") {
    Slider* s = o.get<Slider>();
    if (!s) return missingPart(o, "Slider", error);
    return fieldSlot(FieldRef{&s->value});
  }
  if (field == "x" || field == "y") {
    Widget* w = o.get<Widget>();
    if (!w) return missingPart(o, "Widget", error);
    // The index is captured by value because the slot outlives this call; x selects component 0
    // and y component 1.
    const int axis = field == "x" ? 0 : 1;
    return numberSlot([w, axis] { return w->anchoredPosition[axis]; },
                      [w, axis](float v) { w->anchoredPosition[axis] = v; });
  }
  if (field == "width" || field == "height") {
    if (!o.get<Widget>()) return missingPart(o, "Widget", error);
    const int axis = field == "width" ? 0 : 1;
    // The size is asked of the UI system at each read, so it follows later layout changes. No
    // setter is given, which leaves width and height for reading only.
    UiSystem* ui = &scene.ui();
    return numberSlot([ui, &o, axis] { return ui->rectOf(o).size[axis]; });
  }
  return unknownField("Widget", field, "text, active, interactable, color, value, x, y, width, height", error);
}
}  // namespace

bool isBuiltinClass(std::string_view cls) { return indexOf(cls, kBuiltins) >= 0; }

std::optional<Slot> builtinSlot(Scene& scene, GameObject& o, std::string_view cls, std::string_view field,
                                std::string& error) {
  if (cls == "Transform") return transformSlot(o, field, error);
  if (cls == "Rigidbody") return rigidbodySlot(o, field, error);
  if (cls == "Camera") return cameraSlot(o, field, error);
  if (cls == "Widget") return widgetSlot(scene, o, field, error);
  if (cls == "Collider") return colliderSlot(o, field, error);
  // Reached when the class is none of the built-in ones, so calling without isBuiltinClass first
  // still gives a reason.
  error = "unknown class " + std::string(cls);
  return std::nullopt;
}

}  // namespace ballast
