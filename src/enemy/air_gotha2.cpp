/*
 * Registers the aircraft's fields through the same AIR_GOTHA2_FIELDS list that declares them, and
 * its flight and attack steps as operations.
 */
#include "enemy/air_gotha2.h"

#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"

namespace ballast {

void airGotha2::registerIn(Registry& r) {
  BALLAST_REGISTER_FIELDS(r, airGotha2, AIR_GOTHA2_FIELDS);
  BALLAST_REGISTER_OPERATIONS(r, airGotha2, StablePosition, levelWater, atackModePlayer, flayStandart, turn, bomb,
                              rayCast, pulemet);
}

}  // namespace ballast
