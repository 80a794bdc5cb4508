#pragma once

#include <string>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class AudioSource;
class Registry;
class Image;
class ParticleSystem;
class Rigidbody;
class Transform;
class Widget;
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


// The own boat's strengths: repair rates and the three bars (hull, helm, engine) with their backgrounds.
#define BUTTON_MANAGER_DAMAGE_FIELDS(X)   \
  X(own, float, repairHealt, 6)           \
  X(own, float, repairHelm, 6)            \
  X(own, float, repairMotor, 6)           \
  X(own, Ref<Image>, healtGreen)          \
  X(own, Ref<Widget>, sizeEffect)         \
  X(own, Ref<GameObject>, fonHealt)       \
  X(own, Ref<Widget>, fonHealtRect)       \
  X(own, float, sizeX, 0)                 \
  X(own, float, sizeY, 0)                 \
  X(own, Ref<Image>, helmGreen)           \
  X(own, Ref<Widget>, HelmsizeEffect)     \
  X(own, Ref<GameObject>, fonHelm)        \
  X(own, Ref<Widget>, fonHelmtRect)       \
  X(own, float, sizeXHelm, 0)             \
  X(own, float, sizeYHelm, 0)             \
  X(own, Ref<Image>, motorGreen)          \
  X(own, Ref<Widget>, MotorsizeEffect)    \
  X(own, Ref<GameObject>, fonMotor)       \
  X(own, Ref<Widget>, fonMotortRect)      \
  X(own, float, sizeXMotor, 0)            \
  X(own, float, sizeYMotor, 0)

// The view modes: periscope, conning tower and binoculars, the gun sights' magnification, the wake and the
// identification of a tapped ship.
#define BUTTON_MANAGER_VIEW_FIELDS(X)                 \
  X(own, Ref<GameObject>, panelPer)                   \
  X(own, Ref<GameObject>, buttonKrat)                 \
  X(own, Ref<GameObject>, kratText)                   \
  X(own, Ref<AudioSource>, krat)                      \
  X(own, std::string, kratSound, "click")             \
  X(own, bool, statKrat, false)                       \
  X(own, float, speedPerMax, 50)                      \
  X(own, float, speedPerMin, 5)                       \
  X(own, float, realPerSpeed, 50)                     \
  /* the periscope's bearing dial */                  \
  X(own, Ref<GameObject>, obzorRt)                    \
  X(own, Ref<GameObject>, butBinokle)                 \
  X(own, Ref<GameObject>, panelBin)                   \
  X(own, Ref<GameObject>, buttonBinGun)               \
  X(own, Ref<GameObject>, panelBinGun)                \
  X(own, bool, statBinGun, false)                     \
  X(own, Ref<GameObject>, mashPanel)                  \
  X(own, bool, premPul, false)                        \
  /* The wake's particles and whether it shows. */    \
  X(own, Ref<ParticleSystem>, prSled)                 \
  X(own, bool, premSled, false)                       \
  /* Identification: the ray's reach and texts. */    \
  X(own, float, distPer, 700)                         \
  X(own, Ref<GameObject>, nameSheep)                  \
  X(own, Ref<GameObject>, distSheep)                  \
  X(own, Ref<GameObject>, speedSh)                    \
  X(own, Ref<GameObject>, cource)                     \
  X(own, int, sp, 0)

// The launcher panels shown with the periscope (one tube, two tubes, four collars) and the torpedo count.
#define BUTTON_MANAGER_TORPEDO_PANEL_FIELDS(X)  \
  X(own, Ref<GameObject>, TA1)                  \
  X(own, Ref<GameObject>, TA2)                  \
  X(own, Ref<GameObject>, TA4)                  \
  X(own, Ref<GameObject>, textNumT)             \
  X(own, Ref<GameObject>, textTorp)

// The deck gun (shells, reload bars, firing) and the machine gun (rate, heat and cooling).
#define BUTTON_MANAGER_GUN_FIELDS(X)                    \
  X(own, Ref<GameObject>, shell)                        \
  X(own, Ref<GameObject>, fireGun)                      \
  X(own, float, dispersion, 0.5f)                       \
  X(own, float, dispersionX, 0)                         \
  X(own, float, dispersionY, 0)                         \
  X(own, float, dispersionZ, 0)                         \
  X(own, bool, fugasMode, true)                         \
  X(own, bool, premFire, false)                         \
  X(own, float, maxLong, 110)                           \
  X(own, float, speedShell, 30)                         \
  /* Shell buttons and their reload bars. */            \
  X(own, Ref<Image>, shellExpl)                         \
  X(own, Ref<Image>, shellBron)                         \
  X(own, Ref<Image>, greenExpl)                         \
  X(own, Ref<Image>, greenBron)                         \
  X(own, Ref<Widget>, greenExplTr)                      \
  X(own, Ref<Widget>, greenBronTr)                      \
  /* The buttons that open the two gun views. */        \
  X(own, Ref<GameObject>, buttonGun)                    \
  X(own, Ref<GameObject>, buttonMashGun)                \
  /* Machine gun: bullets, sound, rate, scatter. */     \
  X(own, Ref<GameObject>, prefMash)                     \
  X(own, Ref<AudioSource>, soundMash)                   \
  X(own, std::string, mashSound, "mashGun")             \
  X(own, double, timeStartMash, 0)                      \
  X(own, float, deltaMash, 0.2f)                        \
  X(own, float, dispersionPul, 0.5f)                    \
  X(own, float, disp_x, 0)                              \
  X(own, float, disp_y, 0)                              \
  X(own, float, disp_z, 0)                              \
  X(own, Vec3, oldPosStvol, 0.0f)                       \
  /* Heat: capacity left, its loss and gain, bar. */    \
  X(own, float, fire, 100)                              \
  X(own, float, curFire, 100)                           \
  X(own, float, speedHeat, 0.1f)                        \
  X(own, float, speedCool, 10)                          \
  X(own, Ref<Image>, fireGreen)                         \
  X(own, Ref<Widget>, FiresizeEffect)                   \
  X(own, Ref<GameObject>, fonFire)                      \
  X(own, float, sizeXFire, 0)                           \
  X(own, float, sizeYFire, 0)                           \
  X(own, float, fireM, 100)                             \
  X(own, float, sizeF, 0)

// The own boat: its shared state, helm, propulsion, trim, instruments and the controls that drive them.
class ButtonManager : public ComponentOf<ButtonManager> {
 public:
  std::string_view className() const override { return "ButtonManager"; }
  void start() override;
  void fixedUpdate(float h) override;

  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_DAMAGE_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_VIEW_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_TORPEDO_PANEL_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_GUN_FIELDS)

  // Drives the boat ahead or astern by the engine order, within the class's speed on or under the water.
  void move();
  // Turns the boat toward the ordered course, harder with more way on.
  void turnBoat();
  // Keeps the boat level and at its ordered height.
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
  // Slides the speed panel open or shut with the finger.
  void dragSpeed();
  // Shows or hides the helm's panels (telegraph, course ring, exit and scuttle buttons).
  void OnButtonMove();
  void OffButtonMove();
  // Shows the three strength bars.
  void onLive();
  // Hides or shows the area that turns the view when dragged.
  void offImage();
  void onImage();
  // Hides the global-map button.
  void offButtonMap();
  // A touch on the compass ring orders the course of the touched direction.
  void moveTank();
  // Points the turning target at the ordered course.
  void returnAngle();
  // Swings the course marker round the ring toward the ordered course.
  void roundPoint();
  // Lets go of the marker once the finger has left the ring.
  void outRound();
  // The ordered course back to north and the boat without way, as for a new boat.
  void zeroPoint();
  // Sets the ring's marker from angleMap: after the global map (from the boat's heading), in port, on the
  // tactical map, and the marker alone.
  void setAngleMap();
  void setAngleMapOffice();
  void setAngleMapTactic();
  void setPointCom();

  // Message line and the announcements built so far.
  void showTextScreen();
  void OffTextScreen();
  void mel();
  void akomZero();

  // View modes: all around, the conning tower (surfaced only) and its binoculars, the periscope.
  void aroundButton();
  void rubkaWiew();
  void buttonBinOn();
  void periscopeButton();
  // A drag on the periscope panel turns the periscope, slower at the higher magnification.
  void periscopeRot();
  // The periscope's x2/x4 and the gun sight's magnification.
  void buttonKratPress();
  void buttonBinGunPress();
  // Names the ship under the tap with its distance, speed and course.
  void raySheep();
  // Shows the wake on the surface and lets it die away under water.
  void sledWiew();
  // The deck-gun and machine-gun views (surfaced only), and their buttons by the weapons fitted.
  void parentGun();
  void mashGunButton();
  void offButtonGun();
  // Shell choice (either unloads the gun) and the shot.
  void explosiveShell();
  void piercingShell();
  void BUttonFireGun();
  // The machine gun's trigger held and let go, one step of its fire, and its heat bar.
  void onPulemet();
  void offPulemet();
  void pulemet();
  void firePeregrev();

  // Operations of the boat's other systems, completed with them.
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
  // Redraws the three strength bars: width by the share left, green, yellow below 65 %, red below 20 %.
  void viewAlive();
  // Applies demageBoat as one hit spread over hull, helm and engine; handles the loss of the boat.
  void sizeHealt();
  // Back to port after a loss.
  void aliveDeath();
  void cleanerText();
  void noTonnag();
  void eventAdd();
  void buttonDestroy();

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
  void repair();
  void takeBarSizes();
  void startViews();
  void leaveViews(bool aroundView);
  void showTorpedoPanel();
  void clearIdentification();
  void gunStep(float h);
  void reloadGun(float h);
  void coolMashGun(float h);
  Vec3 previousPos_{0.0f};
};

}  // namespace ballast
