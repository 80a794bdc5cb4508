#pragma once

#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class Rigidbody;
class Transform;
struct Text5;

// The own boat's fields: class-wide state shared by the whole game, then the helm's own.
#define BUTTON_MANAGER_FIELDS(X)                       \
  /* Own-boat state shared by the whole game. */       \
  X(shared, std::string, message)                      \
  X(shared, Color32, textColor)                        \
  X(shared, float, highWater)                          \
  X(shared, float, currentDept)                        \
  X(shared, float, targetDept)                         \
  X(shared, float, speedSheep)                         \
  X(shared, float, maxSpeedSheep)                      \
  X(shared, float, maxUnSpeedSheep)                    \
  X(shared, float, forceMotor)                         \
  X(shared, float, forceMotorCurrent)                  \
  X(shared, Ref<Transform>, transformIgrok)            \
  X(shared, float, xPos)                               \
  X(shared, float, yPos)                               \
  X(shared, float, zPos)                               \
  X(shared, float, maxDept)                            \
  X(shared, int, massBoat)                             \
  X(shared, float, forceRotate)                        \
  X(shared, bool, aliveBoat)                           \
  X(shared, float, standDept)                          \
  X(shared, float, perDept)                            \
  X(shared, float, realDept)                           \
  X(shared, float, ElectricLvl)                        \
  X(shared, float, speedCharge)                        \
  X(shared, float, speedExp)                           \
  X(shared, float, trigDept)                           \
  X(shared, float, anglePer)                           \
  X(shared, int, amountTorp)                           \
  X(shared, int, amountTorp2)                          \
  X(shared, float, deptTorpMax)                        \
  X(shared, float, deptTorpMin)                        \
  X(shared, Vec3, angleTorpMOve)                       \
  X(shared, bool, rubkaMode)                           \
  X(shared, bool, premBinokle)                         \
  X(shared, float, healt)                              \
  X(shared, float, curHealt)                           \
  X(shared, float, helm)                               \
  X(shared, float, curHelm)                            \
  X(shared, float, motor)                              \
  X(shared, float, curMotor)                           \
  X(shared, float, demageBoat)                         \
  X(shared, float, angleMap)                           \
  X(shared, float, angleTarget)                        \
  X(shared, int, speedBullet)                          \
  X(shared, int, textAir)                              \
  X(shared, bool, upPlayer)                            \
  X(shared, int, curDate)                              \
  X(shared, std::string, textEvent)                    \
  /* Water and timing. */                              \
  X(own, float, waterHigh, 470)                        \
  X(own, float, delay, 10)                             \
  X(own, double, timeStart, 0)                         \
  /* Engine. */                                        \
  X(own, float, kMotor, 0)                             \
  X(own, float, realSpeed, 0)                          \
  X(own, float, curForce, 0)                           \
  X(own, float, kAkom, 0.01f)                          \
  /* Turning. */                                       \
  X(own, Ref<GameObject>, turnObj)                     \
  X(own, Vec3, targetAngle, 0, 0, 1)                   \
  X(own, float, angleCurrent, 0)                       \
  X(own, Vec3, cross, 0.0f)                            \
  X(own, float, kHelm, 0)                              \
  X(own, float, forceRotateCurrent, 0)                 \
  X(own, float, minSpeedRot, 0.05f)                    \
  X(own, Ref<GameObject>, rul)                         \
  /* Attitude and depth keeping. */                    \
  X(own, Ref<Rigidbody>, rigiIgrpk)                    \
  X(own, float, angleX, 0)                             \
  X(own, float, angleZ, 0)                             \
  X(own, float, angleOffsetRight, 359.2f)              \
  X(own, float, angleOffsetLeft, 0.8f)                 \
  X(own, float, offSetRight, 0)                        \
  X(own, float, offSetLeft, 0)                         \
  X(own, float, deltaDept, 0.01f)                      \
  X(own, float, forceUp, 0)                            \
  X(own, float, forceDown, 0)                          \
  X(own, float, kForceUpDw, 50)                        \
  X(own, float, forceX, 0)                             \
  X(own, float, forceZ, 0)                             \
  X(own, float, kfForce, 30)                           \
  /* Instruments. */                                   \
  X(own, Ref<GameObject>, StrelkaSpeed)                \
  X(own, float, rateDegris, 95)                        \
  X(own, Ref<GameObject>, strelkaDept)                 \
  X(own, Ref<GameObject>, pointBoat)                   \
  X(own, float, hightPoint, 0)                         \
  X(own, float, deepSprite, 1.4f)                      \
  /* boat silhouette on the compass */                 \
  X(own, Ref<GameObject>, lodka)                       \
  /* Ports. */                                         \
  X(own, Ref<GameObject>, nov)                         \
  X(own, Ref<GameObject>, sev)                         \
  X(own, Ref<GameObject>, ods)                         \
  X(own, Ref<GameObject>, mur)                         \
  X(own, Ref<GameObject>, arh)                         \
  X(own, Ref<GameObject>, vara)                        \
  X(own, float, distPort, 500)                         \
  /* Panels shown with the helm. */                    \
  X(own, Ref<GameObject>, exitButton)                  \
  X(own, Ref<GameObject>, buttonMove)                  \
  X(own, Ref<GameObject>, liveObj)                     \
  X(own, Ref<GameObject>, buttonDestr)                 \
  X(own, Ref<GameObject>, buttonGlobalMap)             \
  X(own, Ref<GameObject>, dragImageAround)             \
  /* Periscope parts looked up on the boat. */         \
  X(own, Ref<GameObject>, periscope)                   \
  X(own, Ref<GameObject>, pointPeriscope)              \
  X(own, Ref<GameObject>, obzor)                       \
  /* Torpedo launch points looked up on the boat. */   \
  X(own, Ref<GameObject>, torpedo1)                    \
  X(own, Ref<GameObject>, torpedo2)                    \
  X(own, Ref<GameObject>, torpedoDg1)                  \
  X(own, Ref<GameObject>, torpedoDg2)                  \
  X(own, Ref<GameObject>, torpedoDg3)                  \
  X(own, Ref<GameObject>, torpedoDg4)                  \
  /* Gun parts looked up on the boat. */               \
  X(own, Ref<GameObject>, gunPoint)                    \
  X(own, Ref<GameObject>, fireObject)                  \
  X(own, Ref<GameObject>, stvolPul)                    \
  X(own, Ref<GameObject>, pricel)                      \
  X(own, Ref<GameObject>, mashGunBoat)                 \
  X(own, Ref<GameObject>, panelGun)                    \
  X(own, Ref<GameObject>, panelTouchGun)               \
  /* The wake and its effect. */                       \
  X(own, Ref<GameObject>, sled)                        \
  /* Engine telegraph. */                              \
  X(own, Ref<GameObject>, Telegraph)                   \
  X(own, float, degrisTelegraph, 0)                    \
  X(own, float, speedRotTelegraph, 1.5f)               \
  X(own, bool, permisionSturval, false)                \
  X(own, float, targetAngleStr, 0)                     \
  X(own, float, dispersionSturval, 0.2f)               \
  /* Speed panel. */                                   \
  X(own, Ref<GameObject>, speedPanel)                  \
  X(own, float, stepMove, 2)                           \
  X(own, float, openPos, 400)                          \
  X(own, float, closePos, 787)                         \
  X(own, float, targetPos, 787)                        \
  X(own, float, posXold, 0)                            \
  X(own, float, posX, 0)                               \
  X(own, bool, premMove, false)                        \
  /* Course ring. */                                   \
  X(own, Ref<GameObject>, kompasPan)                   \
  X(own, Ref<GameObject>, moveOb)                      \
  X(own, Vec3, anchorMove, 0.0f)                       \
  X(own, float, heightMove, 0)                         \
  X(own, float, widthMove, 0)                          \
  X(own, float, radiusImage, 0)                        \
  X(own, Vec3, mousePos, 0.0f)                         \
  X(own, float, deltaX, 0)                             \
  X(own, float, deltaY, 0)                             \
  X(own, float, angle, 1.5707964f)                     \
  X(own, float, angleOld, 1.5707964f)                  \
  X(own, float, angleCur, 1.5707964f)                  \
  X(own, float, x, 0)                                  \
  X(own, float, y, 0)                                  \
  X(own, Vec3, posMoveRect, 0.0f)                      \
  X(own, bool, premMoveOb, false)                      \
  /* A surface view (conning tower, guns) is open. */  \
  X(own, bool, controlDept, false)                     \
  /* Damage. */                                        \
  X(own, bool, premDock, false)                        \
  X(own, float, live, 100)                             \
  /* Message line. */                                  \
  X(own, Ref<GameObject>, owerText)                    \
  X(own, bool, premText, false)                        \
  X(own, double, timeStartText, 0)                     \
  X(own, float, timeLiveText, 3.5f)


// The own boat: its shared state, helm, propulsion, trim, instruments and the controls that drive them.
class ButtonManager : public ComponentOf<ButtonManager> {
 public:
  std::string_view className() const override { return "ButtonManager"; }
  void start() override;
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_FIELDS)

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
  void deptUp();
  void offButtonGun();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void slowCycle();
  void checkPorts();
  void updateInstruments();
  void animateTelegraph();
  void slideSpeedPanel();
  void telegraphOrder(int step);
  void announce(const Text5& text, Color32 color);
  void setHelmPanels(bool shown);
  void loseBoat();
  Vec3 previousPos_{0.0f};
};

}  // namespace ballast
