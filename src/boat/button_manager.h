#pragma once

#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Rigidbody;
class Transform;

// The own boat: its shared state, helm, propulsion, trim, instruments and the controls that drive them.
class ButtonManager : public ComponentOf<ButtonManager> {
 public:
  std::string_view className() const override { return "ButtonManager"; }
  void start() override;
  void fixedUpdate(float h) override;
  void remapReferences(const ObjectMap& m) override;

  // Own-boat state shared by the whole game.
  static std::string message;
  static Color32 textColor;
  static float highWater;
  static float currentDept;
  static float targetDept;
  static float speedSheep;
  static float maxSpeedSheep;
  static float maxUnSpeedSheep;
  static float forceMotor;
  static float forceMotorCurrent;
  static Ref<Transform> transformIgrok;
  static float xPos, yPos, zPos;
  static float maxDept;
  static int massBoat;
  static float forceRotate;
  static bool aliveBoat;
  static float standDept;
  static float perDept;
  static float realDept;
  static float ElectricLvl;
  static float speedCharge;
  static float speedExp;
  static float trigDept;
  static float anglePer;
  static int amountTorp;
  static int amountTorp2;
  static float deptTorpMax, deptTorpMin;
  static Vec3 angleTorpMOve;
  static bool rubkaMode;
  static bool premBinokle;
  static float healt, curHealt;
  static float helm, curHelm;
  static float motor, curMotor;
  static float demageBoat;
  static float angleMap;
  static float angleTarget;
  static int speedBullet;
  static int textAir;
  static bool upPlayer;
  static int curDate;
  static std::string textEvent;

  // Water and timing.
  float waterHigh = 470;
  float delay = 10;
  double timeStart = 0;
  // Engine.
  float kMotor = 0;
  float realSpeed = 0;
  float curForce = 0;
  float kAkom = 0.01f;
  // Turning.
  Ref<GameObject> turnObj;
  Vec3 targetAngle{0, 0, 1};
  float angleCurrent = 0;
  Vec3 cross{0.0f};
  float kHelm = 0;
  float forceRotateCurrent = 0;
  float minSpeedRot = 0.05f;
  Ref<GameObject> rul;
  // Attitude and depth keeping.
  Ref<Rigidbody> rigiIgrpk;
  float angleX = 0, angleZ = 0;
  float angleOffsetRight = 359.2f;
  float angleOffsetLeft = 0.8f;
  float offSetRight = 0, offSetLeft = 0;
  float deltaDept = 0.01f;
  float forceUp = 0, forceDown = 0, kForceUpDw = 50;
  float forceX = 0, forceZ = 0, kfForce = 30;
  // Instruments.
  Ref<GameObject> StrelkaSpeed;
  float rateDegris = 95;
  Ref<GameObject> strelkaDept;
  Ref<GameObject> pointBoat;
  float hightPoint = 0;
  float deepSprite = 1.4f;
  Ref<GameObject> lodka;  // boat silhouette on the compass
  // Ports.
  Ref<GameObject> nov, sev, ods, mur, arh, vara;
  float distPort = 500;
  // Panels shown with the helm.
  Ref<GameObject> exitButton, buttonMove, liveObj, buttonDestr, buttonGlobalMap, dragImageAround;
  // Periscope parts looked up on the boat.
  Ref<GameObject> periscope, pointPeriscope, obzor;
  // Torpedo launch points looked up on the boat.
  Ref<GameObject> torpedo1, torpedo2, torpedoDg[4];
  // Gun parts looked up on the boat.
  Ref<GameObject> gunPoint, fireObject, stvolPul, pricel, mashGunBoat;
  Ref<GameObject> panelGun, panelTouchGun;
  // The wake and its effect.
  Ref<GameObject> sled;

  // Engine telegraph.
  Ref<GameObject> Telegraph;
  float degrisTelegraph = 0;
  float speedRotTelegraph = 1.5f;
  bool permisionSturval = false;
  float targetAngleStr = 0;
  float dispersionSturval = 0.2f;
  // Speed panel.
  Ref<GameObject> speedPanel;
  float stepMove = 2;
  float openPos = 400;
  float closePos = 787;
  float targetPos = 787;
  float posXold = 0, posX = 0;
  bool premMove = false;
  // Course ring.
  Ref<GameObject> kompasPan;
  Ref<GameObject> moveOb;
  Vec3 anchorMove{0.0f};
  float heightMove = 0, widthMove = 0;
  float radiusImage = 0;
  Vec3 mousePos{0.0f};
  float deltaX = 0, deltaY = 0;
  float angle = 1.5707964f;
  float angleOld = 1.5707964f, angleCur = 1.5707964f;
  float x = 0, y = 0;
  Vec3 posMoveRect{0.0f};
  bool premMoveOb = false;

  // A surface view (conning tower, guns) is open.
  bool controlDept = false;
  // Damage.
  bool premDock = false;
  float live = 100;

  // Message line.
  Ref<GameObject> owerText;
  bool premText = false;
  double timeStartText = 0;
  float timeLiveText = 3.5f;

  // Boat physics, called from the step work.
  void move();
  void turnBoat();
  void stabSheep();
  // Takes up the boat "player" and its parts.
  void getPlayer();

  // Engine telegraph orders.
  void slow();
  void half();
  void full();
  void halfAstern();
  void fullAstern();
  void stopMove();
  // Speed panel drag.
  void dragSpeed();
  // Helm panels.
  void OnButtonMove();
  void OffButtonMove();
  void onLive();
  void offImage();
  void onImage();
  void offButtonMap();
  // Course ring.
  void moveTank();
  void returnAngle();
  void roundPoint();
  void outRound();
  void zeroPoint();
  void setAngleMap();
  void setAngleMapOffice();
  void setAngleMapTactic();
  void setPointCom();

  // Message line and the announcements built so far.
  void showTextScreen();
  void OffTextScreen();
  void mel();
  void akomZero();

  // Operations of the boat's other systems, completed with them.
  void periscopeButton();
  void sledWiew();
  void pulemet();
  void firePeregrev();
  void explosiveShell();
  void create1();
  void create2();
  void create3();
  void create4();
  void fireDzg_1();
  void fireDzg_2();
  void fireDzg_3();
  void fireDzg_4();
  void returnGreen();
  void startPosDg();
  void viewAlive();
  // Applies demageBoat as one hit spread over hull, helm and engine; handles the loss of the boat.
  void sizeHealt();
  // Back to port after a loss.
  void aliveDeath();
  void cleanerText();
  void noTonnag();
  void eventAdd();
  void aroundButton();
  void buttonDestroy();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void slowCycle();
  void checkPorts();
  void updateInstruments();
  void animateTelegraph();
  void slideSpeedPanel();
  void telegraphOrder(float order, float dial, float drain);
  void announce(const char* const (&texts)[5], Color32 color);
  void setHelmPanels(bool shown);
  void loseBoat();
  Vec3 previousPos_{0.0f};
};

}  // namespace ballast
