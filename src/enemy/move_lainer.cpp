/*
 * Sets up a liner and its smoke. After the shared hull, start draws a funnel layout, hangs two
 * plumes on the ship and settles it at its draught. The plumes' particle systems are kept so that
 * settleSmoke can later wind them down.
 */
#include "enemy/move_lainer.h"

#include "platform/particle_system.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// The funnel layouts a liner is drawn with: which of the four funnel places smoke (1-based).
struct FunnelPair {
  int first, second;
};
// Repeated rows weight the draw: {2, 3} and {2, 4} fill two of the six rows each.
constexpr FunnelPair kFunnelLayouts[] = {{2, 3}, {2, 3}, {1, 3}, {2, 4}, {1, 4}, {2, 4}};
constexpr int kLayouts = static_cast<int>(sizeof(kFunnelLayouts) / sizeof(kFunnelLayouts[0]));
}  // namespace

void MoveLainer::registerIn(Registry& r) {
  registerHull(r, "MoveLainer");
  BALLAST_REGISTER_FIELDS(r, MoveLainer, MOVE_LAINER_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, MoveLainer, StablePosition1, Obstacle_detection, move);
}

void MoveLainer::start() {
  setUpHull();
  nameBoat = gameObject().name();
  makeFunnelSmoke();
  settleAtDraught();
}

void MoveLainer::makeFunnelSmoke() {
  variant = scene().random().range(0, kLayouts);
  const GameObject* smoke = fogOnTube.get();
  if (!smoke) return;
  const Vec3 places[] = {posFog1, posFog2, posFog3, posFog4};
  const FunnelPair pair = kFunnelLayouts[variant];
  auto puff = [&](int place) -> GameObject* {
    GameObject& f = scene().instantiate(*smoke, transform().position(), Quat(1, 0, 0, 0));
    f.setParent(&gameObject(), true);
    // Places count from 1 and the array from 0, so layout {1, 4} takes posFog1 and posFog4.
    f.transform().setLocalPosition(places[place - 1]);
    f.transform().setLocalEulerAngles(rotFog);
    return &f;
  };
  fog1 = puff(pair.first);
  fog2 = puff(pair.second);
  fog1Part = fog1->get<ParticleSystem>();
  fog2Part = fog2->get<ParticleSystem>();
}

void MoveLainer::settleSmoke() {
  ParticleSystem* first = fog1Part.get();
  for (ParticleSystem* ps : {first, fog2Part.get()})
    if (ps) stopLooping(*ps);
  // Both plumes stay active until the first has run out, which lets smoke already in the air fade.
  if (first && !first->isAlive()) {
    for (GameObject* f : {fog1.get(), fog2.get()})
      if (f) f->setActive(false);
  }
}

}  // namespace ballast
