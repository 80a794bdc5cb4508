/*
 * Keeps the object tree and the components hanging on it. Each parent link is held in three
 * places: the parent's owned_ list, which owns the child, its transform's children_, and the
 * child's parent_ pointer; addChild and setParent change them together. Objects with a scene tell
 * it about new components and hierarchy changes, while templates, whose scene_ is null, skip that.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/scene.h"

namespace ballast {

Transform& Component::transform() const { return owner_->transform(); }
// Only for a component whose object is in a scene, as a template's null scene would be
// dereferenced.
Scene& Component::scene() const { return *owner_->scene(); }

GameObject::GameObject(std::string name)
    : id_(ObjectTable::acquire(this)), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // children first, so their references die before their parent's
  owned_.clear();
  components_.clear();
  // Released last, so the id is still held while children and components are torn down.
  ObjectTable::release(id_);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform_.parent_ ? &o->transform_.parent_->owner_ : nullptr)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void GameObject::setActive(bool a) {
  if (active_ == a) return;
  active_ = a;
  if (scene_) scene_->noteHierarchyChanged();
}

Component* GameObject::getByClass(std::string_view className) const {
  for (const auto& c : components_)
    if (c->className() == className) return c.get();
  return nullptr;
}

// The owner is set before the scene adopts the component, since transform() and scene() go through
// it.
void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (scene_) scene_->adopt(*raw);
}

GameObject& GameObject::addChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  child->scene_ = scene_;
  child->transform_.parent_ = &transform_;
  transform_.children_.push_back(&child->transform_);
  owned_.push_back(std::move(child));
  return ref;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (!transform_.parent_) return;  // the scene root never moves
  GameObject* newParent = parent ? parent : (scene_ ? &scene_->root() : nullptr);
  if (!newParent || newParent == &transform_.parent_->owner_) return;
  // Read before relinking, because world placement depends on the parent.
  const Vec3 worldPos = transform_.position();
  const Quat worldRot = transform_.rotation();
  GameObject& old = transform_.parent_->owner_;
  auto it = std::find_if(old.owned_.begin(), old.owned_.end(),
                         [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
  // Holds ownership across the erase, which would otherwise destroy this very object.
  std::unique_ptr<GameObject> self = std::move(*it);
  old.owned_.erase(it);
  auto& sib = old.transform_.children_;
  sib.erase(std::find(sib.begin(), sib.end(), &transform_));
  newParent->owned_.push_back(std::move(self));
  newParent->transform_.children_.push_back(&transform_);
  transform_.parent_ = &newParent->transform_;
  if (keepWorld) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
  }
  transform_.markChanged();
  if (scene_) scene_->noteHierarchyChanged();
}

std::string GameObject::path() const {
  std::string p = name_;
  // Stops below the parentless root, so its name is left out: root, Sub, Tube gives "Sub/Tube".
  for (const Transform* t = transform_.parent_; t && t->parent_; t = t->parent_)
    p = t->owner_.name_ + "/" + p;
  return p;
}

}  // namespace ballast
