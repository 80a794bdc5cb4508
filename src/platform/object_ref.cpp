/*
 * Hands out slot-and-generation ids for objects and turns them back into pointers. Acquiring
 * reuses a freed slot or grows the table; releasing advances the slot's generation, so ids given
 * out earlier for it no longer match.
 */
#include "platform/object_ref.h"

#include <vector>

namespace ballast {

namespace {
struct Slot {
  GameObject* object = nullptr;
  uint32_t generation = 1;
};
// Slot 0 is never handed out, so a default id resolves to null.
std::vector<Slot> gSlots(1);
std::vector<uint32_t> gFree;
}  // namespace

ObjectId ObjectTable::acquire(GameObject* o) {
  uint32_t slot;
  if (!gFree.empty()) {
    slot = gFree.back();
    gFree.pop_back();
  } else {
    slot = static_cast<uint32_t>(gSlots.size());
    gSlots.emplace_back();
  }
  gSlots[slot].object = o;
  return {slot, gSlots[slot].generation};
}

void ObjectTable::release(ObjectId id) {
  if (id.slot == 0 || id.slot >= gSlots.size() || gSlots[id.slot].generation != id.generation) return;
  gSlots[id.slot].object = nullptr;
  // Once id {3, 1} is released, slot 3 is at generation 2, so a second release returns early and
  // the slot cannot enter gFree twice.
  ++gSlots[id.slot].generation;
  gFree.push_back(id.slot);
}

GameObject* ObjectTable::resolve(ObjectId id) {
  if (id.slot == 0 || id.slot >= gSlots.size()) return nullptr;
  const Slot& s = gSlots[id.slot];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace ballast
