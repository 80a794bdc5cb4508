#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class BoxCollider;
class Camera;
class Registry;

// The camera rig: finds the boat, follows it, turns and raises the view, aims the guns, looks under water.
class CamMove : public ComponentOf<CamMove> {
 public:
  std::string_view className() const override { return "CamMove"; }
  void start() override;
  void update(float dt) override;
  void onTrigger(const ContactInfo& c) override;
  void remapReferences(const ObjectMap& m) override;

  // Camera state shared by the game.
  static bool premPlayer;
  static bool downCamWater;
  static float highCam;
  static float speedRotate, speedRotateMax, speedRotateMin;
  static float speedRealUp, speedRotUpMax, speedRotUpMin;
  static bool premFocus;
  static float targetFovus;
  static float delay;
  static double allTime;

  // Fields of view and their animation.
  float stnd = 60, far = 40, near = 6;
  float speedPer = 5.5f;
  // Rig angles and rates.
  float angleCam = 120;
  float angleCamRub = 0, angleUp = -40, angleDown = 5;
  float step = 1.8f, step1 = 1.13f;
  float stepMove = 0, distance = 0;
  float stepRubka = 20;
  float speedUpDown = 2;
  float deltaCamUp = 1.7f;
  float realUp = 0;
  float deltaCamDwnSea = 1.5f, deltaCamDwnDock = 0, deltaCamDwn = 1.5f;
  float upLevel = 0.1f, downLevel = 0.1f;
  float camY = 0, camYOld = 0;
  float posX = 0, posXold = 0, posY = 0, posYold = 0;
  // Underwater fog colour and the volumes of the two loops.
  float fogR = 0.13f, fogG = 0.388f, fogB = 0.4f;
  float upVolume = 0.1f, downVolume = 0.17f;
  bool upCam = false;
  // Gun aiming.
  float speed_look_x = 4, speed_look_y = 0.3f;
  float speed_look_xG = 4, speed_look_yG = 0.3f;
  float speed_look_xM = 5, speed_look_yM = 5;
  float speed_look_x1 = 0, speed_look_y1 = 0;
  float x_rot = 0, y_rot = 0;
  float x_rotM = 0, y_rotM = 0;
  bool camGun = true;
  float deltaMash = 1.8f;
  Vec3 oldPosPul{0.0f};
  Vec2 dragDistance{0.0f};

  // Scene references.
  Ref<Camera> cam;
  Ref<GameObject> water, planWater, underWaterObj, blick, wall1, wall2, wall3, wall4, bottom, snow;
  Ref<AudioSource> audioDive;
  std::string DiveSoundUp = "diveUp", DiveSoundDown = "diveDown";
  Ref<GameObject> lineGun;
  Ref<BoxCollider> colCam;
  // The rig and the boat's camera points.
  Ref<GameObject> EmptyObj;
  Ref<GameObject> playerGo, rubka, vilka, pointRotGun, pointGun, stvol, stvolMash, pointMashGun;

  void searcPlayer();
  void aroundCam();
  void camX2();
  void camX_rubka();
  void camX_gun();
  void camMashGun();
  void returnGun();
  void rotateGun();
  void rotateCam();
  void resetAngle();
  void setStandart();
  void setPeriscope();
  void setPeriscopeMin();
  void setGun();
  void setFar();
  void setNear();
  void onOffDeptObj();
  void offDeepWater();
  void waterOn();
  void waterOff();
  void onCollaider();
  void offCollaider();
  void resetTime();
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
  void animateFov(float dt);
  void diveSound();
  void setFov(float fov);
};

}  // namespace ballast
