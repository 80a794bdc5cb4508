#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/world_math.h"

namespace ballast {

class Component;
class GameObject;
class RefBase;

// Address of a registered field of one of the supported types.
using FieldRef = std::variant<int*, float*, double*, bool*, std::string*, Vec3*, Color32*, Color*, RefBase*>;
// A stored value of a registered field, kept to reset it.
using FieldValue = std::variant<int, float, double, bool, std::string, Vec3, Color32, Color>;

// A controller operation reachable by name (deferred calls, buttons, scripts).
using Operation = std::function<void(Component&)>;

// Names every class-wide field, instance field and operation of the game's controllers.
class Registry {
 public:
  // The one registry of the program.
  static Registry& instance();

  // Declares on which object a class's component lives ("scrObj" unless said otherwise).
  void setHost(std::string_view cls, std::string_view objectPath);
  // The object path that carries a class's component.
  std::string host(std::string_view cls) const;

  // Registers a class-wide field; its present value becomes its program-start value (a reference is cleared).
  template <class T>
  void addStatic(std::string_view cls, std::string_view name, T* field) {
    if constexpr (std::is_base_of_v<RefBase, T>) {
      addStaticRef(cls, name, field);
    } else {
      statics_[key(cls, name)] = Static{FieldRef{field}, FieldValue{*field}};
    }
  }
  // Registers a class-wide object reference (read by scripts, cleared on restart).
  void addStaticRef(std::string_view cls, std::string_view name, RefBase* field);
  // Registers an instance field through a member pointer; a reference is also pointed into template copies.
  template <class C, class T>
  void addField(std::string_view cls, std::string_view name, T C::*member) {
    fields_[key(cls, name)] = [member](Component& c) -> FieldRef {
      if constexpr (std::is_base_of_v<RefBase, T>) {
        return FieldRef{static_cast<RefBase*>(&(static_cast<C&>(c).*member))};
      } else {
        return FieldRef{&(static_cast<C&>(c).*member)};
      }
    };
    if constexpr (std::is_base_of_v<RefBase, T>) {
      auto& refs = references_[std::string(cls)];
      std::erase_if(refs, [name](const Reference& r) { return r.name == name; });
      refs.push_back(Reference{
          std::string(name), [member](Component& c) -> RefBase& { return static_cast<C&>(c).*member; },
          [member](Component& c, const ObjectMap& m) { m.remapField(static_cast<C&>(c).*member); }});
    }
  }
  // Registers an operation by name.
  template <class C>
  void addOperation(std::string_view cls, std::string_view name, void (C::*op)()) {
    ops_[key(cls, name)] = [op](Component& c) { (static_cast<C&>(c).*op)(); };
  }
  // Registers an operation whose rule is not built yet; calling it by name says so.
  template <class C>
  void addPendingOperation(std::string_view cls, std::string_view name, void (C::*op)()) {
    addOperation(cls, name, op);
    pending_.insert(key(cls, name));
  }
  // Whether the operation is registered as not built yet.
  bool isPending(std::string_view cls, std::string_view name) const;

  // Points every registered reference of a freshly copied component at the copies of what it referenced.
  void remapReferences(Component& c, const ObjectMap& m) const;
  // Visits every registered per-object reference of a component with its field name.
  void forEachReference(Component& c, const std::function<void(std::string_view, RefBase&)>& visit) const;

  // The class-wide field of that name, if registered.
  std::optional<FieldRef> staticField(std::string_view cls, std::string_view name) const;
  // The instance field of that name on a component, if registered.
  std::optional<FieldRef> instanceField(Component& c, std::string_view name) const;
  // Whether the class registers an instance field of that name.
  bool hasInstanceField(std::string_view cls, std::string_view name) const;
  // The operation of that name, or null.
  const Operation* operation(std::string_view cls, std::string_view name) const;
  // Calls an operation by name on a component; false when it is not registered.
  bool call(Component& c, std::string_view name) const;

  // Every class-wide field back to its program-start value.
  void resetStatics();
  // Names of the registered classes, for error messages and the console.
  std::vector<std::string> classes() const;

 private:
  struct Static {
    FieldRef ref;
    std::optional<FieldValue> start;  // none for references
  };
  static std::string key(std::string_view cls, std::string_view name);

  std::map<std::string, Static, std::less<>> statics_;
  std::map<std::string, std::function<FieldRef(Component&)>, std::less<>> fields_;
  std::map<std::string, Operation, std::less<>> ops_;
  std::set<std::string, std::less<>> pending_;
  struct Reference {
    std::string name;
    std::function<RefBase&(Component&)> get;
    std::function<void(Component&, const ObjectMap&)> remap;
  };
  std::map<std::string, std::vector<Reference>, std::less<>> references_;
  std::map<std::string, std::string, std::less<>> hosts_;
};

// The field's value as script text: 42, 4.5, true, "text", (x,y,z), (r,g,b,a), an object path.
std::string formatField(const FieldRef& f);
// Writes script text into a field; false when the text does not fit the field's type.
bool assignField(const FieldRef& f, std::string_view text);

}  // namespace ballast
