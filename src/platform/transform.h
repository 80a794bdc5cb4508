#pragma once

#include <string_view>
#include <vector>

#include "platform/world_math.h"

namespace ballast {

class GameObject;

// Placement of an object: local position, rotation and scale under an optional parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // The object this placement belongs to.
  GameObject& gameObject() const { return owner_; }
  // The parent's placement, or null at the top of the scene.
  Transform* parent() const { return parent_; }

  // Local placement relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(Vec3 s);
  // Local rotation as Euler angles in degrees, each read back in [0, 360).
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }

  // World placement.
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 p);
  void setRotation(const Quat& q);
  // World rotation as Euler angles in degrees, each read back in [0, 360).
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }

  // World directions of the local axes.
  Vec3 forward() const { return forwardOf(rotation()); }
  Vec3 up() const { return upOf(rotation()); }
  Vec3 right() const { return rightOf(rotation()); }

  // Turns the forward axis toward a world point, without roll.
  void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }
  // Turns about a local axis by degrees (the rules' own-frame rotation).
  void rotateLocal(Vec3 axis, float degrees);
  // A point in this object's frame expressed in the world.
  Vec3 transformPoint(Vec3 local) const;
  // A world point expressed in this object's frame.
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Ordered children.
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by a slash-separated path of names (inactive ones too).
  Transform* find(std::string_view path) const;
  // Index among the parent's children (the sibling order).
  int siblingIndex() const;
  // Moves this object to another place among its siblings.
  void setSiblingIndex(int index);
  // Moves this object to the end of its siblings (drawn last).
  void setAsLastSibling();

  // Counter that changes whenever this placement or one above it changes.
  unsigned long long version() const;

 private:
  friend class GameObject;
  friend class Scene;
  void markChanged();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  unsigned long long version_ = 1;
};

}  // namespace ballast
