#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class BoxCollider;
class Camera;
class Registry;

// The camera rig's fields: the camera state shared by the game, then the rig's own.
#define CAM_MOVE_FIELDS(X)                                       \
  /* Camera state shared by the game. */                         \
  X(shared, bool, premPlayer)                                    \
  X(shared, bool, downCamWater)                                  \
  X(shared, float, highCam)                                      \
  X(shared, float, speedRotate)                                  \
  X(shared, float, speedRotateMax, 50)                           \
  X(shared, float, speedRotateMin, 10)                           \
  X(shared, float, speedRealUp)                                  \
  X(shared, float, speedRotUpMax, 70)                            \
  X(shared, float, speedRotUpMin, 10)                            \
  X(shared, bool, premFocus)                                     \
  X(shared, float, targetFovus)                                  \
  X(shared, float, delay, 1)                                     \
  X(shared, double, allTime)                                     \
  /* Fields of view and their animation. */                      \
  X(own, float, stnd, 60)                                        \
  X(own, float, far, 40)                                         \
  X(own, float, near, 6)                                         \
  X(own, float, speedPer, 5.5f)                                  \
  /* Rig angles and rates. */                                    \
  X(own, float, angleCam, 120)                                   \
  X(own, float, angleCamRub, 0)                                  \
  X(own, float, angleUp, -40)                                    \
  X(own, float, angleDown, 5)                                    \
  X(own, float, step, 1.8f)                                      \
  X(own, float, step1, 1.13f)                                    \
  X(own, float, stepMove, 0)                                     \
  X(own, float, distance, 0)                                     \
  X(own, float, stepRubka, 20)                                   \
  X(own, float, speedUpDown, 2)                                  \
  X(own, float, deltaCamUp, 1.7f)                                \
  X(own, float, realUp, 0)                                       \
  X(own, float, deltaCamDwnSea, 1.5f)                            \
  X(own, float, deltaCamDwnDock, 0)                              \
  X(own, float, deltaCamDwn, 1.5f)                               \
  X(own, float, upLevel, 0.1f)                                   \
  X(own, float, downLevel, 0.1f)                                 \
  X(own, float, camY, 0)                                         \
  X(own, float, camYOld, 0)                                      \
  X(own, float, posX, 0)                                         \
  X(own, float, posXold, 0)                                      \
  X(own, float, posY, 0)                                         \
  X(own, float, posYold, 0)                                      \
  /* Underwater fog colour and the volumes of the two loops. */  \
  X(own, float, fogR, 0.13f)                                     \
  X(own, float, fogG, 0.388f)                                    \
  X(own, float, fogB, 0.4f)                                      \
  X(own, float, upVolume, 0.1f)                                  \
  X(own, float, downVolume, 0.17f)                               \
  X(own, bool, upCam, false)                                     \
  /* Gun aiming. */                                              \
  X(own, float, speed_look_x, 4)                                 \
  X(own, float, speed_look_y, 0.3f)                              \
  X(own, float, speed_look_xG, 4)                                \
  X(own, float, speed_look_yG, 0.3f)                             \
  X(own, float, speed_look_xM, 5)                                \
  X(own, float, speed_look_yM, 5)                                \
  X(own, float, speed_look_x1, 0)                                \
  X(own, float, speed_look_y1, 0)                                \
  X(own, float, x_rot, 0)                                        \
  X(own, float, y_rot, 0)                                        \
  X(own, float, x_rotM, 0)                                       \
  X(own, float, y_rotM, 0)                                       \
  X(own, bool, camGun, true)                                     \
  X(own, float, deltaMash, 1.8f)                                 \
  X(own, Vec3, oldPosPul, 0.0f)                                  \
  /* Scene references. */                                        \
  X(own, Ref<Camera>, cam)                                       \
  X(own, Ref<GameObject>, water)                                 \
  X(own, Ref<GameObject>, planWater)                             \
  X(own, Ref<GameObject>, underWaterObj)                         \
  X(own, Ref<GameObject>, blick)                                 \
  X(own, Ref<GameObject>, wall1)                                 \
  X(own, Ref<GameObject>, wall2)                                 \
  X(own, Ref<GameObject>, wall3)                                 \
  X(own, Ref<GameObject>, wall4)                                 \
  X(own, Ref<GameObject>, bottom)                                \
  X(own, Ref<GameObject>, snow)                                  \
  X(own, Ref<AudioSource>, audioDive)                            \
  X(own, std::string, DiveSoundUp, "diveUp")                     \
  X(own, std::string, DiveSoundDown, "diveDown")                 \
  X(own, Ref<GameObject>, lineGun)                               \
  X(own, Ref<BoxCollider>, colCam)                               \
  /* The rig and the boat's camera points. */                    \
  X(own, Ref<GameObject>, EmptyObj)                              \
  X(own, Ref<GameObject>, playerGo)                              \
  X(own, Ref<GameObject>, rubka)                                 \
  X(own, Ref<GameObject>, vilka)                                 \
  X(own, Ref<GameObject>, pointRotGun)                           \
  X(own, Ref<GameObject>, pointGun)                              \
  X(own, Ref<GameObject>, stvol)                                 \
  X(own, Ref<GameObject>, stvolMash)                             \
  X(own, Ref<GameObject>, pointMashGun)

// The light under water: how it fades and turns blue with the camera's depth, and the shafts that fall from the
// surface around the view.
#define CAM_MOVE_UNDERWATER_FIELDS(X)                                                 \
  /* Depth below the surface, world units, at which the light is down to a third. */  \
  X(own, float, lightDepth, 2.2f)                                                     \
  /* The water's colour far down, where the light has nearly gone. */                 \
  X(own, float, deepFogR, 0.03f)                                                      \
  X(own, float, deepFogG, 0.14f)                                                      \
  X(own, float, deepFogB, 0.28f)                                                      \
  /* Strength of the light shafts just under the surface. */                          \
  X(own, float, shaftStrength, 0.8f)                                                  \
  X(own, Ref<GameObject>, shafts)

// The camera rig: finds the boat, follows it, turns and raises the view, aims the guns, looks under water.
class CamMove : public ComponentOf<CamMove> {
 public:
  std::string_view className() const override { return "CamMove"; }
  void start() override;
  void update(float dt) override;
  void onTrigger(const ContactInfo& c) override;

  BALLAST_DECLARE_FIELDS(CAM_MOVE_FIELDS)
  BALLAST_DECLARE_FIELDS(CAM_MOVE_UNDERWATER_FIELDS)

  // Takes up the boat and its camera points, or has the dock make a boat when there is none yet.
  void searcPlayer();
  // Hangs the camera back on the rig that circles the boat.
  void aroundCam();
  // The all-around view: the camera behind and above the boat, at the class's distance.
  void camX2();
  // The conning-tower view: the camera on the tower's own point.
  void camX_rubka();
  // The deck-gun view: the camera on the gun's sight, aimed by touch.
  void camX_gun();
  // The machine-gun view: the barrel raised into sight and the camera on its sight.
  void camMashGun();
  // Lowers the machine-gun barrel back to its mount.
  void returnGun();
  // Aims the deck gun by the pointer's movement.
  void rotateGun();
  // Turns the all-around view with the pointer, and raises or lowers it (the tower view within its limits).
  void rotateCam();
  // Both guns back to their zero aim.
  void resetAngle();
  // Fields of view at once: the all-around view's, the periscope's wide and narrow, the gun sight's.
  void setStandart();
  void setPeriscope();
  void setPeriscopeMin();
  void setGun();
  // Zooms the periscope out to its wide or in to its narrow field over time.
  void setFar();
  void setNear();
  // Switches between the surface and the underwater look as the camera crosses the water.
  void onOffDeptObj();
  // The surface look and no snow, whatever the camera's height.
  void offDeepWater();
  // The animated sea surface, or the flat one that stands in for it on the maps.
  void waterOn();
  void waterOff();
  // The camera's collider, which lifts the view off the terrain, on or off.
  void onCollaider();
  void offCollaider();
  // Looks for the boat again after the rig's delay.
  void resetTime();
  // Bound to a control of the gun panel; it does nothing.
  void downPanelGun();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void follow(float dt);
  void aimByTouch(float dt);
  void aimDeckGun();
  void camLevel();
  void moveDown();
  void moveUp();
  void setLook(bool underWater);
  // Darkens and blues the fog and the light with the camera's depth, sways the shafts and keeps the motes
  // around the view.
  void lightAtDepth();
  void animateFov(float dt);
  void diveSound();
  void setFov(float fov);
  // The drag so far of the touch that turns the view.
  Vec2 dragDistance{0.0f};
};

}  // namespace ballast
