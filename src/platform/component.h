#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/world_math.h"

namespace ballast {

class GameObject;
class Transform;
class Scene;
template <class T>
class Ref;

// What a component learns of a body that touched its object.
struct ContactInfo {
  GameObject* other = nullptr;
  std::string_view otherName;
  std::string_view otherTag;
  Vec3 point{0.0f};
  bool enter = true;  // first step of the touch; false while it stays
};

// Maps objects of a template subtree to their copies, so references inside a copy point into it.
class ObjectMap {
 public:
  void add(const GameObject* from, GameObject* to) { map_[from] = to; }
  // The copy of an object of the copied subtree, or the object itself when it lies outside.
  GameObject* remap(GameObject* o) const {
    auto it = map_.find(o);
    return it == map_.end() ? o : it->second;
  }
  // Points a reference at the copy of what it referenced.
  template <class T>
  void remapField(Ref<T>& ref) const;

 private:
  std::unordered_map<const GameObject*, GameObject*> map_;
};

// Behaviour or data attached to an object; the engine calls its hooks in lifecycle order.
class Component {
 public:
  virtual ~Component() = default;

  // The registry name of this component's class ("ButtonManager", "Rigidbody").
  virtual std::string_view className() const = 0;
  // A copy of this component with its field values, for template copies.
  virtual std::unique_ptr<Component> clone() const = 0;
  // Points references into the copied subtree at the copies.
  virtual void remapReferences(const ObjectMap&) {}

  // Called once when the component comes into a live scene.
  virtual void awake() {}
  // Called once before the component's first frame.
  virtual void start() {}
  // Called every frame with the scaled frame time.
  virtual void update(float) {}
  // Called every fixed physics step with the step time.
  virtual void fixedUpdate(float) {}
  // Called when a body touches this object's body, on the first step and while it stays.
  virtual void onContact(const ContactInfo&) {}
  // Called when a body enters or stays in this object's trigger volume.
  virtual void onTrigger(const ContactInfo&) {}
  // Called when the object is removed from the scene.
  virtual void onDestroy() {}
  // Whether the class has frame or step work, so the scene visits only components that do.
  virtual bool hasUpdate() const { return true; }
  virtual bool hasFixedUpdate() const { return true; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  // Whether the hooks run (the object must be active as well).
  bool enabled = true;
  // True once start() has run.
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool started_ = false;
  bool awoken_ = false;
};

// Base of concrete components: gives className and a field-by-field clone.
template <class Derived>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // A class that does not override a hook leaves it as Component's own.
  bool hasUpdate() const override { return !std::is_same_v<decltype(&Derived::update), void (Component::*)(float)>; }
  bool hasFixedUpdate() const override {
    return !std::is_same_v<decltype(&Derived::fixedUpdate), void (Component::*)(float)>;
  }
};

}  // namespace ballast
