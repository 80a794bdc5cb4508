#pragma once

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class ParticleSystem;
class Registry;
class Rigidbody;

// An enemy aircraft's fields: its body, the start delay, sight, cruising height, attitude holding, turning,
// strafing and bombing, the terrain rays, its strength and the messages of its hits, the crash.
#define AIR_GOTHA2_FIELDS(X)                                                   \
  X(shared, float, angle, 0)                                                   \
  X(own, float, massSheep, 500)                                                \
  X(own, float, dragSheep, 0.15f)                                              \
  X(own, float, anglDrag, 0.25f)                                               \
  X(own, float, forceMotorCurrent, 9650)                                       \
  X(own, float, delay, 3)                                                      \
  X(own, double, TimeSt, 0)                                                    \
  X(own, bool, findPlayer, false)                                              \
  X(own, Ref<Transform>, goIgrokTr)                                            \
  X(own, float, distance_detection_min, 150)                                   \
  X(own, float, distance_detection_max, 250)                                   \
  X(own, float, distance_detection, 0)                                         \
  X(own, float, realDistDetection, 0)                                          \
  X(own, float, distanceDestroy, 450)                                          \
  X(own, float, distPlayer, 0)                                                 \
  X(own, bool, atackMode, false)                                               \
  X(own, double, timeStartPeriod, 0)                                           \
  X(own, float, delayPeriod, 10)                                               \
  X(own, float, targetDeptMin, 0)                                              \
  X(own, float, targetDeptMax, 0)                                              \
  X(own, float, targetDeptRs, 0)                                               \
  X(own, float, forceUpMin, 80)                                                \
  X(own, float, forceUpMax, 150)                                               \
  X(own, float, forceUp, 0)                                                    \
  X(own, float, forceX, 2)                                                     \
  X(own, float, currentForceX, 2)                                              \
  X(own, float, targetAngleX, 0)                                               \
  X(own, float, forceLR, 1.2f)                                                 \
  X(own, float, targetAngle, 0)                                                \
  X(own, float, deltaAngle, 0.5f)                                              \
  X(own, float, angleX, 0)                                                     \
  X(own, float, angleZ, 0)                                                     \
  X(own, float, forceTurn, 1.2f)                                               \
  X(own, float, forceRotate, 0)                                                \
  X(own, float, forceRotateCurent, 0)                                          \
  X(own, Vec3, playerDirection, 0.0f)                                          \
  X(own, Vec3, cross, 0.0f)                                                    \
  X(own, bool, ignor, false)                                                   \
  X(own, bool, permIgnor, false)                                               \
  /* Strafing: the muzzle, the bullet template, the rate and the scatter. */   \
  X(own, Ref<GameObject>, pointFire)                                           \
  X(own, Ref<GameObject>, mashBUllet)                                          \
  X(own, double, timeStartMash, 0)                                             \
  X(own, float, deltaMash, 0.3f)                                               \
  X(own, float, dispersion, 0)                                                 \
  X(own, float, dispersion2, 0)                                                \
  X(own, float, disp_x, 0)                                                     \
  X(own, float, disp_y, 0)                                                     \
  X(own, float, disp_z, 0)                                                     \
  /* Bombing: the release point, the bomb template and its timing. */          \
  X(own, Ref<GameObject>, pointBomb)                                           \
  X(own, Ref<GameObject>, airBombPref)                                         \
  X(own, double, timeBomb, 0)                                                  \
  X(own, float, timeDelayBomb, 20)                                             \
  X(own, float, distBomb, 0)                                                   \
  X(own, Ref<GameObject>, RayCastObj)                                          \
  X(own, Ref<GameObject>, RayCastObj2)                                         \
  /* Strength and the messages of its hits. */                                 \
  X(own, float, health, 200)                                                   \
  X(own, float, healthHalf, 95)                                                \
  X(own, int, numMash, 6)                                                      \
  X(own, int, numMashCur, 0)                                                   \
  X(own, bool, textOne, false)                                                 \
  X(own, bool, textHalf, false)                                                \
  X(own, bool, demageAirPl, false)                                             \
  X(own, bool, premSheep, false)                                               \
  X(own, bool, premFsplesk, true)                                              \
  X(own, float, highVsplesk, 0)                                                \
  /* Parts and effects. */                                                     \
  X(own, Ref<GameObject>, vint)                                                \
  X(own, Ref<GameObject>, fog)                                                 \
  X(own, Ref<GameObject>, fogOnTube)                                           \
  X(own, Ref<GameObject>, vspleskBig)                                          \
  X(own, Ref<GameObject>, vzryv)                                               \
  X(own, Ref<GameObject>, imageMap)                                            \
  X(own, Ref<AudioSource>, motorSound)                                         \
  X(own, Ref<Rigidbody>, body)                                                 \
  X(own, Ref<ParticleSystem>, smoke)

// An enemy aircraft: cruises low over the water, finds the boat by its depth, strafes and bombs it, is shot
// down by machine-gun bullets and crashes into the water, on land or against a ship.
class airGotha2 : public ComponentOf<airGotha2> {
 public:
  std::string_view className() const override { return "airGotha2"; }
  void start() override;
  void fixedUpdate(float h) override;
  void onContact(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(AIR_GOTHA2_FIELDS)

  // Holds the commanded bank and pitch within the dead band.
  void StablePosition();
  // Below the water line: the splash, the engine off, the wreck sinks and goes.
  void levelWater();
  // Every ten seconds: attack if the boat is within sight for its depth, else leave when far off.
  void atackModePlayer();
  // Climbs hard when well below the cruising height, else trims the nose up or down toward it.
  void flayStandart();
  // Turns the nose toward the boat and strafes it when it lies within 25 degrees of the nose.
  void turn();
  // Drops a bomb when passing over the boat, at most every timeDelayBomb seconds.
  void bomb();
  // Climbs over whatever the two forward rays meet.
  void rayCast();
  // Fires one aimed, scattered bullet at the boat when the gun is ready.
  void pulemet();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void message(int code);
  void crashEffect(float lifetime, float destroyDelay);
  void shotDown();
};

}  // namespace ballast
