/*
 * Moves an aircraft along its heading and removes it once the boat is too far off horizontally.
 */
#include "enemy/level_flight.h"

#include "boat/button_manager.h"
#include "platform/scene.h"

namespace ballast {

void LevelFlight::fixedUpdate(float h) {
  Transform& t = transform();
  const Vec3 forward = t.forward();
  // Forward is flattened but not rescaled, so a nose pitched 60 degrees halves the speed.
  const Vec3 p = t.position() + Vec3(forward.x, 0, forward.z) * (speed * h);
  t.setPosition(p);
  const float dx = p.x - ButtonManager::xPos, dz = p.z - ButtonManager::zPos;
  if (dx * dx + dz * dz > distanceDestroy * distanceDestroy) scene().destroy(gameObject());
}

void LevelFlight::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, LevelFlight, LEVEL_FLIGHT_FIELDS); }

}  // namespace ballast
