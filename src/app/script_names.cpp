/*
 * Turns the names written in scripts into live objects, components and field slots. A name is
 * first cut into parts, then its path leads to an object, its class to a component and its member
 * to a registered field or a built-in property. An @ path makes resolveObject and resolveReference
 * call each other, so references can be followed through references. The parts are views into the
 * caller's text, which must outlive them; failures put their reason in error.
 */
#include "app/script_names.h"

#include <algorithm>

#include "app/builtin_fields.h"
#include "platform/game_object.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

namespace {
std::string str(std::string_view s) { return std::string(s); }

bool knownClass(std::string_view cls) {
  const std::vector<std::string> classes = Registry::instance().classes();
  return std::find(classes.begin(), classes.end(), cls) != classes.end();
}

void explainUnknown(const MemberName& n, std::string& error) {
  // Instance lookup ignores class-wide fields, so a class-wide name written with an object ends up
  // here; this case tells the user to drop the path instead of calling the field unknown.
  if (!n.path.empty() && Registry::instance().staticField(n.cls, n.member))
    error = str(n.cls) + "." + str(n.member) + " is class-wide: name it without an object";
  else if (knownClass(n.cls))
    error = "unknown field " + str(n.cls) + "." + str(n.member);
  else
    error = "unknown class " + str(n.cls);
}

// An active object at the path, else a hidden one, so scripts can look at and show hidden widgets.
GameObject* findAny(Scene& scene, std::string_view path) {
  if (GameObject* o = scene.find(path)) return o;
  Transform* t = path.empty() ? nullptr : scene.root().transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

std::optional<Slot> withAxis(const FieldRef& f, const MemberName& n, std::string& error) {
  if (n.axis.empty()) return fieldSlot(f);
  Vec3* const* v = std::get_if<Vec3*>(&f);
  if (!v) {
    error = str(n.cls) + "." + str(n.member) + " is not a vector field, so it has no ." + str(n.axis);
    return std::nullopt;
  }
  // parseMemberName lets through only x, y and z, so the subtraction gives 0, 1 or 2: 'z' - 'x' is
  // 2.
  return vectorAxisSlot(*v, n.axis[0] - 'x');
}

std::optional<FieldRef> resolveField(Scene& scene, const MemberName& n, std::string& error);
}  // namespace

bool parseMemberName(std::string_view name, MemberName& out, std::string& error) {
  out = MemberName{};
  std::string_view member = name;
  // Splitting at the last colon lets the path hold colons of its own: `@P:A.b:C.d` gives the path
  // `@P:A.b` and leaves `C.d` as the member part.
  if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) {
    out.path = name.substr(0, colon);
    member = name.substr(colon + 1);
    if (out.path.empty()) {
      error = "no object before ':' in " + str(name);
      return false;
    }
  }
  const size_t dot = member.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == member.size()) {
    error = "expected Class.name or PATH:Class.name, not " + str(name);
    return false;
  }
  out.cls = member.substr(0, dot);
  out.member = member.substr(dot + 1);
  // For `A.b.x` the member is `b.x` at this point and becomes `b` with the axis `x`. A further dot
  // stays in the axis, so `A.b.x.y` is refused for its axis `x.y`, and so is a trailing dot, which
  // leaves the axis empty.
  if (const size_t second = out.member.find('.'); second != std::string_view::npos) {
    out.axis = out.member.substr(second + 1);
    out.member = out.member.substr(0, second);
    if (out.axis != "x" && out.axis != "y" && out.axis != "z") {
      error = "a vector part is .x, .y or .z, not ." + str(out.axis) + " in " + str(name);
      return false;
    }
  }
  return true;
}

GameObject* resolveObject(Scene& scene, std::string_view path, std::string& error) {
  if (path.starts_with('#')) {
    GameObject* o = scene.findWithTag(path.substr(1));
    if (!o) error = "no active object with the tag " + str(path.substr(1));
    return o;
  }
  if (path.starts_with('@')) {
    GameObject* o = nullptr;
    // Success with a null object means the field exists but is empty, which needs its own message;
    // on failure resolveReference has already written the reason.
    if (resolveReference(scene, path.substr(1), o, error) && !o) error = std::string(path.substr(1)) + " holds no object";
    return o;
  }
  GameObject* o = findAny(scene, path);
  if (!o) error = "no object at " + str(path);
  return o;
}

Component* resolveComponent(Scene& scene, const MemberName& n, std::string& error) {
  const std::string where = n.path.empty() ? Registry::instance().host(n.cls) : str(n.path);
  GameObject* o = resolveObject(scene, where, error);
  if (!o) return nullptr;
  Component* c = o->getByClass(n.cls);
  if (!c) error = "no " + str(n.cls) + " component on " + o->path();
  return c;
}

namespace {
// A registered field: class-wide when no path is given and the class has one, else the component's own.
std::optional<FieldRef> resolveField(Scene& scene, const MemberName& n, std::string& error) {
  const Registry& registry = Registry::instance();
  if (n.path.empty()) {
    if (auto f = registry.staticField(n.cls, n.member)) return f;
  }
  // Asking the registry before searching the scene means a misspelt class or field is reported as
  // such, not as a missing object.
  if (!registry.hasInstanceField(n.cls, n.member)) {
    explainUnknown(n, error);
    return std::nullopt;
  }
  Component* c = resolveComponent(scene, n, error);
  if (!c) return std::nullopt;
  auto f = registry.instanceField(*c, n.member);
  if (!f) explainUnknown(n, error);
  return f;
}
}  // namespace

bool resolveReference(Scene& scene, std::string_view name, GameObject*& held, std::string& error) {
  held = nullptr;
  MemberName n;
  if (!parseMemberName(name, n, error)) return false;
  std::optional<FieldRef> f = isBuiltinClass(n.cls) ? std::nullopt : resolveField(scene, n, error);
  // resolveField writes its own reason when it fails, so an empty error here marks the built-in
  // case. This relies on the caller passing error in empty; an old text would be kept in place of
  // this one.
  if (!f && error.empty()) error = str(name) + " is a built-in property, not a reference field";
  if (!f) return false;
  RefBase* const* ref = std::get_if<RefBase*>(&*f);
  if (!ref || !n.axis.empty()) {
    error = str(name) + " is not a reference field";
    return false;
  }
  held = (*ref)->object();
  return true;
}

std::optional<Slot> resolveSlot(Scene& scene, std::string_view name, std::string& error) {
  MemberName n;
  if (!parseMemberName(name, n, error)) return std::nullopt;
  if (!isBuiltinClass(n.cls)) {
    std::optional<FieldRef> f = resolveField(scene, n, error);
    if (!f) return std::nullopt;
    return withAxis(*f, n, error);
  }
  // Unlike registered classes, built-in ones get no host object to fall back on, so the path is
  // required. This and the axis are checked before the scene is searched.
  if (n.path.empty()) {
    error = str(n.cls) + " belongs to an object: write PATH:" + str(n.cls) + "." + str(n.member);
    return std::nullopt;
  }
  if (!n.axis.empty()) {
    error = "built-in properties have no ." + str(n.axis) + ": " + str(name);
    return std::nullopt;
  }
  GameObject* o = resolveObject(scene, n.path, error);
  if (!o) return std::nullopt;
  return builtinSlot(scene, *o, n.cls, n.member, error);
}

}  // namespace ballast
