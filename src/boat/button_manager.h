#pragma once

#include <string>
#include <vector>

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
struct Announcement;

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
  X(own, float, kAkom, 0)                              \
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

// The torpedo tubes, the drop collars, their buttons and panels, and the timer arrows.
#define BUTTON_MANAGER_TORPEDO_FIELDS(X)                      \
  X(own, Ref<GameObject>, torpPref)                           \
  /* the game camera: torpedoes run where it looks */         \
  X(own, Ref<GameObject>, gameCam)                            \
  /* Tubes: mouths looked up on the boat, readiness. */       \
  X(own, Ref<GameObject>, pointTorp1)                         \
  X(own, Ref<GameObject>, pointTorp2)                         \
  X(own, Ref<GameObject>, torpeda1)                           \
  X(own, bool, premTorp1, false)                              \
  X(own, bool, premTorp2, false)                              \
  X(own, double, timeStartTorp1, 0)                           \
  X(own, double, timeStartTorp2, 0)                           \
  X(own, float, timeReal, 30)                                 \
  X(own, int, torpStr, 1)                                     \
  X(own, std::string, nameTorp)                               \
  /* Drop collars and the torpedoes hanging on them. */       \
  X(own, Ref<GameObject>, pointDzgav1)                        \
  X(own, Ref<GameObject>, pointDzgav2)                        \
  X(own, Ref<GameObject>, pointDzgav3)                        \
  X(own, Ref<GameObject>, pointDzgav4)                        \
  X(own, Ref<GameObject>, oneTorp)                            \
  X(own, Ref<GameObject>, twoTorp)                            \
  X(own, Ref<GameObject>, treeTorp)                           \
  X(own, Ref<GameObject>, fourTorp)                           \
  X(own, float, speedDzg, 3)                                  \
  X(own, bool, prem1, false)                                  \
  X(own, bool, prem2, false)                                  \
  X(own, bool, prem3, false)                                  \
  X(own, bool, prem4, false)                                  \
  X(own, bool, stop1, true)                                   \
  X(own, bool, stop2, true)                                   \
  X(own, bool, stop3, true)                                   \
  X(own, bool, stop4, true)                                   \
  /* Launcher buttons. */                                     \
  X(own, Ref<GameObject>, but1)                               \
  X(own, Ref<GameObject>, but1_2)                             \
  X(own, Ref<GameObject>, but2_2)                             \
  X(own, Ref<GameObject>, but1_3)                             \
  X(own, Ref<GameObject>, but2_3)                             \
  X(own, Ref<GameObject>, but3_3)                             \
  X(own, Ref<GameObject>, but4_3)                             \
  /* Panels for one tube, two tubes, four collars; count. */  \
  X(own, Ref<GameObject>, TA1)                                \
  X(own, Ref<GameObject>, TA2)                                \
  X(own, Ref<GameObject>, TA4)                                \
  X(own, Ref<GameObject>, textNumT)                           \
  /* Timer panel and its arrow template. */                   \
  X(own, Ref<GameObject>, timer)                              \
  X(own, Ref<GameObject>, strelka)                            \
  X(own, bool, premSek, false)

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
// Depth orders and the battery.
#define BUTTON_MANAGER_DEPTH_FIELDS(X)                               \
  /* The boat is inside the torpedo firing window (checkDept). */    \
  X(own, bool, premDeep, false)                                      \
  /* The panel of depth orders, shown with the helm. */              \
  X(own, Ref<GameObject>, deptPanel)                                 \
  /* Battery needle. */                                              \
  X(own, Ref<GameObject>, strelkaAkom)                               \
  /* The class's periscope depth marked on the depth gauge. */       \
  X(own, Ref<GameObject>, markPeriscope)                             \
  /* The speed panel's sound source, which also sounds the dive. */  \
  X(own, Ref<AudioSource>, speedPanelSource)                         \
  X(own, std::string, DiveSound, "alarm")

// The event log, the calendar and the tally panel.
#define BUTTON_MANAGER_LOG_FIELDS(X)                   \
  X(own, int, maxEvent, 15)                            \
  /* The log joined for display, and its widget. */    \
  X(own, std::string, descript)                        \
  X(own, Ref<GameObject>, eventSheep)                  \
  /* Date: " Jan. " style text, day of the month. */   \
  X(own, std::string, mounthDay)                       \
  X(own, int, numDate, 0)                              \
  X(own, Ref<GameObject>, dateText)                    \
  /* Tally panel, its button's sound. */               \
  X(own, Ref<GameObject>, panelDestr)                  \
  X(own, Ref<AudioSource>, book)                       \
  X(own, std::string, snd, "paper")                    \
  X(own, Ref<GameObject>, inPohod)                     \
  X(own, Ref<GameObject>, all)                         \
  X(own, Ref<GameObject>, tonnag)                      \
  X(own, Ref<GameObject>, warSh)                       \
  X(own, Ref<GameObject>, cargoSh)                     \
  X(own, Ref<GameObject>, lainerSh)                    \
  X(own, Ref<GameObject>, air)                         \
  X(own, Ref<GameObject>, oneTonn)                     \
  X(own, Ref<GameObject>, allTonn)                     \
  X(own, Ref<GameObject>, oneWar)                      \
  X(own, Ref<GameObject>, allWar)                      \
  X(own, Ref<GameObject>, oneCargo)                    \
  X(own, Ref<GameObject>, allCargo)                    \
  X(own, Ref<GameObject>, oneLainer)                   \
  X(own, Ref<GameObject>, allLainer)                   \
  X(own, Ref<GameObject>, onrAir)                      \
  X(own, Ref<GameObject>, allAir)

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
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_TORPEDO_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_DEPTH_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_LOG_FIELDS)
  BALLAST_DECLARE_FIELDS(BUTTON_MANAGER_VIEW_FIELDS)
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

  // Depth orders: surface, periscope depth, 15 to 40 metres.
  void deptUp();
  void deptPeriscope();
  void dept15();
  void dept20();
  void dept25();
  void dept30();
  void dept35();
  void dept40();
  // Announces the dead battery.
  void akomZero();
  // Sets premDeep to whether the boat may fire at its depth, saying why not.
  void checkDept();
  // Puts the "P" of the class's periscope depth (perDept) on the depth gauge.
  void placePeriscopeMark();

  // Message line.
  void showTextScreen();
  void OffTextScreen();
  // Event log and calendar: adds textEvent with the date; computes mounthDay from curDate.
  void eventAdd();
  void calcDate();
  // Tally panel: open (filled as it opens) and close.
  void buttonDestroy();
  void buttonCloseDestroy();
  // Empties the target identification texts.
  void cleanerText();
  // Announcements: sinkings, aircraft hits, grounding, torpedoes, detections, the task, promotion refused.
  void demHospital();
  void demSuh();
  void demWar();
  void demEsm();
  void demTral();
  void demageAir();
  void mel();
  void torpedaMove();
  void torpedaHit();
  void torpedaZero();
  void airDetect();
  void convoiDetect();
  void finishTask();
  void noTonnag();

  // Torpedo fire control: tubes, drop collars, the timer arrows and the launcher panels.
  void fireTorpeda1();
  void fireTorpeda2();
  void dzgevetsky_1();
  void dzgevetsky_2();
  void dzgevetsky_3();
  void dzgevetsky_4();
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

  // The drop collars' order, and their release once swung out.
  void create1();
  void create2();
  void create3();
  void create4();
  void fireDzg_1();
  void fireDzg_2();
  void fireDzg_3();
  void fireDzg_4();
  void startTimer();
  void returnGreen();
  void startPosDg();
  // Shows the launcher panel of the boat's class with the torpedo count.
  void torpedoPanel();

  // Redraws the three strength bars: width by the share left, green, yellow below 65 %, red below 20 %.
  void viewAlive();
  // Applies demageBoat as one hit spread over hull, helm and engine; handles the loss of the boat.
  void sizeHealt();
  // Back to port after a loss.
  void aliveDeath();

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
  void announce(const Announcement& a);
  void depthOrder(const Text5& text, float height);
  void chargeBattery();
  void showBattery();
  void setHelmPanels(bool shown);
  void loseBoat();
  void repair();
  void takeBarSizes();
  struct Collar;
  Collar collar(int n);
  void startTorpedoes();
  Vec3 lineOfSight(const GameObject& launcher) const;
  void nameTorpedo(GameObject& torpedo);
  void tubeReadiness();
  void collarMotion(float h);
  void hideEmptyTimer();
  void fireTube(int tube);
  void orderCollar(int collar);
  void hangTorpedo(int collar);
  void releaseCollar(int collar);
  void paintButton(const Ref<GameObject>& button, bool ready);
  void showCount(int count);
  void startViews();
  void leaveViews(bool aroundView);
  void clearIdentification();
  void gunStep(float h);
  void reloadGun(float h);
  void coolMashGun(float h);
  Vec3 previousPos_{0.0f};
  // The event log, oldest line first; it lives as long as the scene.
  std::vector<std::string> str_;
};

}  // namespace ballast
