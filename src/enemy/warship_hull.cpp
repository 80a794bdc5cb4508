/*
 * Adds guns and outer propellers to the escort hull for the larger warships. The constructor
 * copies the gun layout from the kind's rules, and start runs the escort's set-up before fitting
 * the guns.
 */
#include "enemy/warship_hull.h"

#include <utility>

#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast {

// The mounts are matched by position, mounts[0] to gun1 through mounts[7] to gun8, so reordering
// them in the rules moves the guns.
WarshipHull::WarshipHull(const ShipKind& kind, const EscortRules& rules)
    : EscortHull(kind, rules),
      numGun(rules.numGun),
      gun1(rules.mounts[0]),
      gun2(rules.mounts[1]),
      gun3(rules.mounts[2]),
      gun4(rules.mounts[3]),
      gun5(rules.mounts[4]),
      gun6(rules.mounts[5]),
      gun7(rules.mounts[6]),
      gun8(rules.mounts[7]) {}

void WarshipHull::registerWarship(Registry& r, std::string_view cls) {
  registerEscort(r, cls);
  BALLAST_REGISTER_FIELDS_AS(r, WarshipHull, cls, WARSHIP_HULL_FIELDS);
  BALLAST_REGISTER_FIELDS_AS(r, WarshipHull, cls, WARSHIP_GUN_FIELDS);
  using Op = void (WarshipHull::*)();
  // The shared pointer type lets operations inherited from ShipHull sit in one table with the
  // warship's own.
  const std::pair<const char*, Op> ops[] = {{"StablePosition1", &WarshipHull::StablePosition1},
                                            {"Obstacle_detection", &WarshipHull::Obstacle_detection},
                                            {"move", &WarshipHull::move},
                                            {"searchBoat", &WarshipHull::searchBoat},
                                            {"twoBomb", &WarshipHull::twoBomb}};
  for (const auto& [name, op] : ops) r.addOperation<WarshipHull>(cls, name, op);
}

void WarshipHull::start() {
  EscortHull::start();
  fitGuns();
}

// Without the alive test, this would overwrite the "Finish" tag that sink has set.
void WarshipHull::onStartDelayOver() {
  // a warship sunk or grounded before it got under way stays a wreck, not an enemy
  if (alive) gameObject().setTag("Enemy");
}

void WarshipHull::turnPropellers() {
  ShipHull::turnPropellers();
  // the outer shafts turn against each other
  if (GameObject* v = vint2.get()) v->transform().rotateLocal(Vec3(0, 0, 1), speedVint);
  if (GameObject* v = vint3.get()) v->transform().rotateLocal(Vec3(0, 0, 1), -speedVint);
}

}  // namespace ballast
