#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/geometric.hpp>

#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

// Whether the collider the ray reached holds the ray's origin. A compound names the child in the
// triangle index of a part of its own (-1); heightfield triangles report their own part.
bool originInside(const btCollisionObject& obj, const btCollisionWorld::LocalShapeInfo* info,
                  const btVector3& origin) {
  const btCollisionShape* shape = obj.getCollisionShape();
  btTransform pose = obj.getWorldTransform();
  if (shape->isCompound()) {
    if (!info || info->m_shapePart != -1) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    pose = pose * compound->getChildTransform(info->m_triangleIndex);
    shape = compound->getChildShape(info->m_triangleIndex);
  }
  return containsPoint(*shape, pose.invXform(origin));
}

// Nearest hit along the ray that is not inside the collider it starts in.
struct NearestOutside final : btCollisionWorld::RayResultCallback {
  NearestOutside(const btVector3& from, const btVector3& to) : from(from), to(to) {
    // Seen from below, a terrain surface is not there; GJK gives round colliders exact distances.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
              btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // a trigger only senses what enters it: a ray goes through
    if (r.m_collisionObject->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return m_closestHitFraction;
    if (originInside(*r.m_collisionObject, r.m_localShapeInfo, from)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  btVector3 from, to, normal{0, 0, 0};
};

}  // namespace

RayHit PhysicsWorld::rayCast(glm::vec3 origin, glm::vec3 dir, float maxDistance) const {
  RayHit hit;
  float length = glm::length(dir);
  if (length <= 0 || maxDistance <= 0) return hit;
  btVector3 from = toBt(origin), to = toBt(origin + dir * (maxDistance / length));
  NearestOutside nearest(from, to);
  impl_->world.rayTest(from, to, nearest);
  if (!nearest.hasHit()) return hit;
  const auto* b = static_cast<const Body*>(nearest.m_collisionObject);
  hit.hit = true;
  hit.body = b->id;
  hit.user = b->user;
  hit.distance = float(nearest.m_closestHitFraction) * maxDistance;
  hit.point = toGlm(from.lerp(to, nearest.m_closestHitFraction));
  hit.normal = toGlm(nearest.normal.normalized());
  hit.velocity = toGlm(b->getLinearVelocity());
  return hit;
}

}  // namespace ballast::physics
