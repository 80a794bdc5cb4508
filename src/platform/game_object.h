#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/draw_layer.h"
#include "platform/object_ref.h"
#include "platform/transform.h"

namespace ballast {

// A scene object: name, tag, active flag, placement, children and components.
class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  // The drawing layer: a camera draws the object only when its culling mask holds this layer.
  DrawLayer layer() const { return layer_; }
  void setLayer(DrawLayer l) { layer_ = l; }

  // The object's own active flag.
  bool activeSelf() const { return active_; }
  // Active itself and all its parents, and not destroyed.
  bool activeInHierarchy() const;
  // Shows or hides the object; its scene then looks again for components waiting to start.
  void setActive(bool a);
  bool isDestroyed() const { return destroyed_; }
  // The id that references resolve through.
  ObjectId id() const { return id_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The scene this object lives in, or null for a template.
  Scene* scene() const { return scene_; }

  // Adds a component; in a live scene it is awoken at once.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // The first component of type T, or null.
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first component of type T here or below, or null.
  template <class T>
  T* getInChildren() const {
    if (T* t = get<T>()) return t;
    for (const Transform* c : transform_.children())
      if (T* t = c->gameObject().getInChildren<T>()) return t;
    return nullptr;
  }
  // The component registered under a class name, or null.
  Component* getByClass(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a new empty child object and returns it.
  GameObject& addChild(std::string name);
  // Moves this object under another parent (null: the top of its scene); keepWorld keeps its world placement.
  void setParent(GameObject* parent, bool keepWorld = true);
  // Slash-separated path from the top of the scene.
  std::string path() const;

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> c);

  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  DrawLayer layer_ = DrawLayer::World;
  bool active_ = true;
  bool destroyed_ = false;
  Transform transform_;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> owned_;  // children, in creation order
};

template <class T>
void ObjectMap::remapField(Ref<T>& ref) const {
  T* p = ref.get();
  if (!p) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    ref = remap(p);
  } else if constexpr (std::is_same_v<T, Transform>) {
    ref = &remap(&p->gameObject())->transform();
  } else {
    GameObject* from = &p->gameObject();
    GameObject* to = remap(from);
    if (to == from) return;
    // the n-th component of the same type on the copy
    int index = 0;
    for (const auto& c : from->components()) {
      if (c.get() == p) break;
      if (dynamic_cast<T*>(c.get())) ++index;
    }
    ref = nullptr;
    for (const auto& c : to->components()) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && index-- == 0) {
        ref = t;
        return;
      }
    }
  }
}

}  // namespace ballast
