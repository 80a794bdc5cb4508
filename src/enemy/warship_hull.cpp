#include "enemy/warship_hull.h"

#include <utility>

#include "platform/registry.h"

namespace ballast {

WarshipHull::WarshipHull(const ShipKind& kind, float maxSpeed)
    : EscortHull(kind, kWarshipDelay), maxSpeedSheep(maxSpeed) {}

// The hunt lands with the escorts; until then these are called and change nothing.
void WarshipHull::searchBoat() {}
void WarshipHull::changeRotate() {}
void WarshipHull::createBombs() {}
void WarshipHull::twoBomb() {}

void WarshipHull::registerWarship(Registry& r, std::string_view cls) {
  registerEscort(r, cls);
  BALLAST_REGISTER_FIELDS_AS(r, WarshipHull, cls, WARSHIP_HULL_FIELDS);
  using Op = void (WarshipHull::*)();
  const std::pair<const char*, Op> built[] = {
      {"StablePosition1", &WarshipHull::StablePosition1}, {"Obstacle_detection", &WarshipHull::Obstacle_detection},
      {"move", &WarshipHull::move}};
  for (const auto& [name, op] : built) r.addOperation<WarshipHull>(cls, name, op);
  const std::pair<const char*, Op> pending[] = {{"searchBoat", &WarshipHull::searchBoat},
                                                {"changeRotate", &WarshipHull::changeRotate},
                                                {"createBombs", &WarshipHull::createBombs},
                                                {"twoBomb", &WarshipHull::twoBomb}};
  for (const auto& [name, op] : pending) r.addPendingOperation<WarshipHull>(cls, name, op);
}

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
