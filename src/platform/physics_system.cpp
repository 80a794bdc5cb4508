/*
 * Mirrors scene objects as bodies in the physics world and brings the results back. Changed owners
 * wait in dirty_ until beforeStep, or bodyOf for a single object, rebuilds them from the colliders
 * beneath them; bodies_ then maps each owner to its body. beforeStep has to run ahead of step so
 * that the world sees current placements. step writes dynamic bodies back to their transforms and
 * hands the contacts to components.
 */
#include "platform/physics_system.h"

#include <algorithm>

#include "platform/colliders.h"
#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/rigidbody.h"

namespace ballast {

namespace {
// Slot in the high half, generation in the low: slot 1, generation 2 packs to 0x100000002, and
// unpackId reverses it.
uint64_t packId(ObjectId id) { return (static_cast<uint64_t>(id.slot) << 32) | id.generation; }
ObjectId unpackId(uint64_t u) { return {static_cast<uint32_t>(u >> 32), static_cast<uint32_t>(u & 0xffffffffu)}; }

// Multiplies local scales up to the root, component by component: a child of (1,3,1) under a
// parent of (2,2,2) gives (2,6,2).
Vec3 lossyScale(const Transform& t) {
  Vec3 s(1.0f);
  for (const Transform* p = &t; p; p = p->parent()) s *= p->localScale();
  return s;
}
}  // namespace

PhysicsSystem::PhysicsSystem() { world_.setGravity(Vec3(0, -9.81f, 0)); }

GameObject* PhysicsSystem::objectOf(uint64_t user) const { return ObjectTable::resolve(unpackId(user)); }

// Climbs from the object itself, so the nearest Rigidbody wins; when the climb finds none, the
// object carries its own body.
GameObject* PhysicsSystem::bodyOwnerOf(GameObject& o) {
  for (Transform* t = &o.transform(); t && t->parent(); t = t->parent())
    if (t->gameObject().get<Rigidbody>()) return &t->gameObject();
  return &o;
}

void PhysicsSystem::markDirty(GameObject& o) {
  GameObject* owner = bodyOwnerOf(o);
  // An owner is queued once, so many changes between steps cost one rebuild.
  if (std::find(dirty_.begin(), dirty_.end(), owner) == dirty_.end()) dirty_.push_back(owner);
}

void PhysicsSystem::forget(Component& c) {
  GameObject& o = c.gameObject();
  GameObject* owner = bodyOwnerOf(o);
  remove(owner);
  // Taken out of the queue first, so that no destroyed owner is left for beforeStep to build and
  // no living one is queued twice.
  std::erase(dirty_, owner);
  if (!owner->isDestroyed()) dirty_.push_back(owner);  // the rest of the body is rebuilt
}

void PhysicsSystem::remove(GameObject* owner) {
  auto it = bodies_.find(owner);
  if (it == bodies_.end()) return;
  world_.removeBody(it->second.id);
  if (auto* rb = owner->get<Rigidbody>()) rb->body_ = -1;
  bodies_.erase(it);
}

void PhysicsSystem::collectShapes(GameObject& owner, GameObject& at, std::vector<physics::ShapeDesc>& out,
                                  bool& trigger, bool& switchedOff) {
  if (&at != &owner && at.get<Rigidbody>()) return;  // a body of its own
  for (const auto& c : at.components()) {
    auto* col = dynamic_cast<Collider*>(c.get());
    if (!col || at.isDestroyed()) continue;
    if (!col->isEnabled()) {
      switchedOff = true;
      continue;
    }
    physics::ShapeDesc s = col->shape();
    // The body's frame is the owner's position and rotation without scale, so every scale on the
    // way down to the collider, the owner's and its parents' too, is baked into the shape.
    const Vec3 scale = lossyScale(at.transform());
    // The world position relative to the owner, turned back by the owner's rotation: for an owner
    // at (10,0,0) turned 90 degrees about y, a centre at world (10,0,2) becomes (-2,0,0).
    s.center = glm::inverse(owner.transform().rotation()) *
               (at.transform().transformPoint(s.center) - owner.transform().position());
    s.rotation = glm::inverse(owner.transform().rotation()) * at.transform().rotation() * s.rotation;
    s.halfExtents *= scale;
    // Spheres and capsules stay round, so the larger of x and z scales the radius: scale (2,3,1)
    // turns radius 0.5 and height 2 into 1 and 6.
    s.radius *= std::max(scale.x, scale.z);
    s.height *= scale.y;
    out.push_back(s);
    // One trigger collider makes the whole body a trigger.
    trigger = trigger || col->isTrigger;
  }
  for (Transform* child : at.transform().children())
    collectShapes(owner, child->gameObject(), out, trigger, switchedOff);
}

void PhysicsSystem::build(GameObject& owner) {
  remove(&owner);
  if (owner.isDestroyed()) return;
  physics::BodyDesc d;
  bool trigger = false, switchedOff = false;
  collectShapes(owner, owner, d.shapes, trigger, switchedOff);
  Rigidbody* rb = owner.get<Rigidbody>();
  if (d.shapes.empty()) {
    if (!rb) return;
    physics::ShapeDesc tiny;  // a body without colliders still moves under forces
    tiny.kind = physics::ShapeKind::Sphere;
    tiny.radius = 0.05f;
    d.shapes.push_back(tiny);
    // a body whose colliders are all switched off touches nothing until one is on again
    d.touchless = switchedOff;
  }
  d.trigger = trigger;
  d.position = owner.transform().position();
  d.rotation = owner.transform().rotation();
  d.user = packId(owner.id());
  if (rb) {
    d.mass = rb->isKinematic ? 0.0f : rb->mass_;
    d.kinematic = rb->isKinematic;
    d.gravity = rb->gravity_;
    d.drag = rb->drag_;
    d.angularDrag = rb->angularDrag_;
    d.continuous = rb->continuous;
  } else {
    // Moving triggers (the camera's volume) must see static bodies, so they are kinematic.
    d.kinematic = trigger;
  }
  Body b;
  b.owner = &owner;
  b.rigidbody = rb;
  b.id = world_.addBody(d);
  // Records the placement just given, so beforeStep does not push it again.
  b.syncedVersion = owner.transform().version();
  b.dynamic = rb && !rb->isKinematic;
  b.enabled = true;
  if (rb) {
    rb->body_ = b.id;
    if (rb->pendingVelocity_ != Vec3(0.0f)) world_.setVelocity(b.id, rb->pendingVelocity_);
    world_.addForce(b.id, rb->pendingForce_);
    world_.addTorque(b.id, rb->pendingTorque_);
    // Cleared so that a later rebuild does not apply them a second time.
    rb->pendingForce_ = rb->pendingTorque_ = rb->pendingVelocity_ = Vec3(0.0f);
  }
  bodies_[&owner] = b;
}

physics::BodyId PhysicsSystem::bodyOf(GameObject& o) {
  GameObject* owner = bodyOwnerOf(o);
  if (std::find(dirty_.begin(), dirty_.end(), owner) != dirty_.end()) {
    std::erase(dirty_, owner);
    build(*owner);
  }
  auto it = bodies_.find(owner);
  return it == bodies_.end() ? -1 : it->second.id;
}

void PhysicsSystem::beforeStep() {
  if (!dirty_.empty()) {
    std::vector<GameObject*> pending;
    // build erases from and inserts into bodies_, so it must finish before the loop below iterates
    // that map; the swap leaves dirty_ free for new marks meanwhile.
    pending.swap(dirty_);
    for (GameObject* o : pending) build(*o);
  }
  for (auto& [owner, b] : bodies_) {
    const bool active = owner->activeInHierarchy();
    if (active != b.enabled) {
      world_.setEnabled(b.id, active);
      b.enabled = active;
    }
    const unsigned long long v = owner->transform().version();
    if (v != b.syncedVersion) {
      world_.setTransform(b.id, owner->transform().position(), owner->transform().rotation());
      b.syncedVersion = v;
    }
  }
}

void PhysicsSystem::step(float h) {
  world_.step(h);
  for (auto& [owner, b] : bodies_) {
    if (!b.dynamic || !b.enabled) continue;
    if (const Rigidbody* rb = b.rigidbody; rb && rb->axisDrag != Vec3(0.0f)) {
      const Quat q = world_.rotation(b.id);
      const Vec3 local = glm::inverse(q) * world_.velocity(b.id);
      // Dividing means a positive drag can slow the motion but not reverse it, however long the
      // step: axisDrag 2, h 0.5 and speed 10 along an axis give 10 / (1 + 1) = 5.
      world_.setVelocity(b.id, q * (local / (Vec3(1.0f) + rb->axisDrag * h)));
    }
    Transform& t = owner->transform();
    t.setPosition(world_.position(b.id));
    t.setRotation(world_.rotation(b.id));
    // Read after the writes above, so beforeStep does not mistake them for a move by the game.
    b.syncedVersion = t.version();
  }
  // Handlers may destroy or create bodies, so they read a copy of this step's pairs.
  contactsCopy_ = world_.contacts();
  for (const physics::Contact& c : contactsCopy_) {
    GameObject* a = objectOf(c.userA);
    GameObject* b = objectOf(c.userB);
    if (!a || !b) continue;
    // A body destroyed by its own handler (a torpedo that burst) is still told to the other side:
    // its object lives on until the end of the frame.
    auto deliver = [&c](GameObject* to, GameObject* other) {
      if (to->isDestroyed()) return;
      ContactInfo info{other, other->name(), other->tag(), c.point, c.began};
      // Indexed, with the size read anew each time, since a handler that adds components would
      // invalidate iterators.
      for (size_t i = 0; i < to->components().size(); ++i) {
        Component* comp = to->components()[i].get();
        if (!comp->enabled) continue;
        if (c.trigger) comp->onTrigger(info);
        else comp->onContact(info);
      }
    };
    deliver(a, b);
    deliver(b, a);
  }
}

RaycastHit PhysicsSystem::raycast(Vec3 origin, Vec3 dir, float maxDistance) {
  RaycastHit out;
  const physics::RayHit h = world_.rayCast(origin, dir, maxDistance);
  if (!h.hit) return out;
  out.object = objectOf(h.user);
  out.distance = h.distance;
  out.point = h.point;
  out.normal = h.normal;
  out.velocity = h.velocity;
  return out;
}

void PhysicsSystem::clear() {
  for (auto& [owner, b] : bodies_) {
    // Not done through remove(), which erases from the map being iterated; the owners must still
    // be alive here.
    world_.removeBody(b.id);
    if (auto* rb = owner->get<Rigidbody>()) rb->body_ = -1;
  }
  bodies_.clear();
  dirty_.clear();
}

}  // namespace ballast
