/*
 * Turns Bullet's contact manifolds into a sorted list with one entry per touching pair. At the end
 * of a step, gatherContacts collects the actual and predicted manifolds, drops duplicates and
 * looks the pairs up among those of the previous step to mark new ones.
 */
#include <algorithm>

#include "platform/physics/world_internals.h"

namespace ballast::physics {
namespace {

// The first id fills the high half, so for ids from 0 up the keys sort as pairBefore does: (1, 2)
// becomes 0x100000002.
uint64_t pairKey(BodyId a, BodyId b) { return uint64_t(uint32_t(a)) << 32 | uint32_t(b); }

bool samePair(const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }

bool pairBefore(const Contact& x, const Contact& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }

}  // namespace

void PhysicsWorld::Impl::addManifold(const btPersistentManifold& m) {
  if (m.getNumContacts() == 0) return;
  const auto* x = static_cast<const Body*>(m.getBody0());
  const auto* y = static_cast<const Body*>(m.getBody1());
  // Lower id first, so that (7, 3) and (3, 7) count as the same pair.
  if (x->id > y->id) std::swap(x, y);
  const btManifoldPoint& p = m.getContactPoint(0);
  glm::vec3 point = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
  contacts.push_back({x->id, y->id, x->user, y->user, x->trigger || y->trigger, false, point});
}

void PhysicsWorld::Impl::gatherContacts() {
  contacts.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) addManifold(*dispatcher.getManifoldByIndexInternal(i));
  // A swept body that will strike something this step touches it now, not a step late.
  const auto& predicted = world.predictiveManifolds();
  for (int i = 0; i < predicted.size(); ++i) addManifold(*predicted[i]);

  // Compounds bring one manifold per pair of colliders; a pair is reported once.
  std::sort(contacts.begin(), contacts.end(), pairBefore);
  contacts.erase(std::unique(contacts.begin(), contacts.end(), samePair), contacts.end());
  touching.clear();
  for (Contact& c : contacts) {
    uint64_t key = pairKey(c.a, c.b);
    c.began = !std::binary_search(touchingBefore.begin(), touchingBefore.end(), key);
    touching.push_back(key);
  }
  // The keys were pushed in sorted order, as the binary search of the next step requires.
  std::swap(touching, touchingBefore);
}

}  // namespace ballast::physics
