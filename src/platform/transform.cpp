/*
 * Keeps an object's placement relative to its parent and works out the world placement on demand
 * by climbing the parent chain, with no cached world values. The world setters convert into the
 * parent's frame and go through the local setters, which stamp a new version. A reader comparing
 * version() can so notice a move here or above without children being told of it.
 */
#include "platform/transform.h"

#include <algorithm>

#include "platform/game_object.h"

namespace ballast {

namespace {
// One clock for all transforms makes each new stamp the largest so far. With a counter per object,
// a parent going from 2 to 3 would not show through a child's 5 in version().
unsigned long long gTransformClock = 1;
}

void Transform::markChanged() { version_ = ++gTransformClock; }

unsigned long long Transform::version() const {
  unsigned long long v = version_;
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
  return v;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markChanged();
}

void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  markChanged();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markChanged();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->transformPoint(localPosition_);
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  return parent_->rotation() * localRotation_;
}

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::rotateLocal(Vec3 axis, float degrees) {
  setLocalRotation(localRotation_ * glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)));
}

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, then rotation, then offset; inverseTransformPoint undoes them in the opposite order.
  Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to 0 cannot be undone, so it reads 0 here.
  return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0.0f,
          localScale_.y != 0 ? unrotated.y / localScale_.y : 0.0f,
          localScale_.z != 0 ? unrotated.z / localScale_.z : 0.0f};
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : at->children_) {
      // Among living children of one name the first in sibling order wins.
      if (!c->owner_.isDestroyed() && c->owner_.name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // The list is one shorter by now: of 4 siblings 3 remain, so 3 means the end, and the 4 from
  // setAsLastSibling is brought down to it.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace ballast
