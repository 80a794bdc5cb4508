/*
 * Keeps the numbers of the five boat classes and runs the component that puts one of them into
 * play. The constructor copies a class's numbers into the component's fields, start publishes them
 * in ButtonManager's shared state, update turns the propellers and sets the engine's pitch from
 * that state, and onContact turns a hit into damage that it hands to sizeHealt. Heights are
 * published relative to ButtonManager::highWater, so it must hold the water level before start
 * runs.
 */
#include "boat/boat_class.h"

#include "boat/button_manager.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/registry.h"
#include "platform/transform.h"
#include "platform/scene.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

// Heights are negative because they are added to the water level. Together with launchers, torp
// becomes two counts in start: here 3 for the first tube and 0 for the second.
const BoatClassParams kSudakParams{
    .standartDept = -0.097f, .periscopeDept = -0.925f, .powerMotor = 510, .powerRotate = 100, .trigerDept = -0.35f,
    .maxSpeed = 0.6f, .maxUnderSpeed = 0.42f, .maxDept = -45, .healt = 850, .helm = 500, .motor = 650, .torp = 3,
    .speedVint = 500, .speedCharge = 0.2f, .launchers = Launchers::oneTube, .vint1Turn = 1, .vint2Turn = 0,
    .behindRig = -2.5f};
const BoatClassParams kMinogaParams{
    .standartDept = -0.136f, .periscopeDept = -0.822f, .powerMotor = 710, .powerRotate = 100, .trigerDept = -0.35f,
    .maxSpeed = 0.735f, .maxUnderSpeed = 0.35f, .maxDept = -45, .healt = 1500, .helm = 800, .motor = 950,
    .torp = 2, .speedVint = 500, .speedCharge = 0.1f, .launchers = Launchers::twoTubes, .vint1Turn = 1,
    .vint2Turn = 0, .behindRig = -2.8f};
const BoatClassParams kKasatkaParams{
    .standartDept = -0.19f, .periscopeDept = -0.62f, .powerMotor = 710, .powerRotate = 200, .trigerDept = -0.35f,
    .maxSpeed = 0.6f, .maxUnderSpeed = 0.385f, .maxDept = -45, .healt = 1500, .helm = 800, .motor = 950, .torp = 0,
    .speedVint = 500, .speedCharge = 0.1f, .launchers = Launchers::dropCollars, .vint1Turn = 1, .vint2Turn = 0,
    .behindRig = -3};
// The two propellers have opposite signs and so turn against each other.
const BoatClassParams kKarpParams{
    .standartDept = -0.09f, .periscopeDept = -0.956f, .powerMotor = 710, .powerRotate = 100, .trigerDept = -0.35f,
    .maxSpeed = 0.7f, .maxUnderSpeed = 0.6f, .maxDept = -45, .healt = 2500, .helm = 1300, .motor = 1300, .torp = 6,
    .speedVint = 500, .speedCharge = 0.1f, .launchers = Launchers::oneTube, .vint1Turn = -1, .vint2Turn = 1,
    .behindRig = -3.7f};
const BoatClassParams kAgParams{
    .standartDept = -0.2f, .periscopeDept = -1.37f, .powerMotor = 1310, .powerRotate = 140, .trigerDept = -0.4f,
    .maxSpeed = 0.95f, .maxUnderSpeed = 0.525f, .maxDept = -45, .healt = 2100, .helm = 950, .motor = 1150,
    .torp = 4, .speedVint = 600, .speedCharge = 0.1f, .launchers = Launchers::twoTubes, .vint1Turn = 1,
    .vint2Turn = -1, .behindRig = -4.7f};

const BoatClassParams& boatClassParams(int numBoat) {
  static const BoatClassParams* const kByNumber[5] = {&kSudakParams, &kMinogaParams, &kKasatkaParams, &kKarpParams,
                                                      &kAgParams};
  // Class 3 takes index 2; 0 and 6 both fall back to index 0.
  return *kByNumber[numBoat >= 1 && numBoat <= 5 ? numBoat - 1 : 0];
}

namespace {
// Battery drain factor of every class.
constexpr float kSpeedExp = 0.5f;
// The torpedo window reaches this far below and above periscope depth.
constexpr float kTorpWindowBelow = 0.5f, kTorpWindowAbove = 0.2f;
// The propeller order follows the engine order by this fraction per second.
constexpr float kPropellerFollow = 0.2f;
// The engine sound idles at this pitch and rises with the speed.
constexpr float kEngineIdlePitch = 0.2f;
}  // namespace

// params_ keeps a reference, so p must outlive the component and its clones; the class values
// above have static storage. Launchers, battery charge and propeller directions are read through
// it later and have no field of their own.
BoatClass::BoatClass(const BoatClassParams& p)
    : standartDept(p.standartDept),
      periscopeDept(p.periscopeDept),
      powerMotor(p.powerMotor),
      powerRotate(p.powerRotate),
      trigerDept(p.trigerDept),
      maxSpeed(p.maxSpeed),
      maxUnderSpeed(p.maxUnderSpeed),
      maxDept(p.maxDept),
      healt(p.healt),
      helm(p.helm),
      motor(p.motor),
      torp(p.torp),
      speedVint(p.speedVint),
      params_(p) {}

void BoatClass::start() {
  using BM = ButtonManager;
  if (GameObject* m = motorObj.get()) {
    motSound = m->get<AudioSource>();
    if (AudioSource* s = motSound.get()) s->play();
  }
  mashHit = gameObject().get<AudioSource>();
  // Unqualified names are this component's fields, the qualified ones the shared state. Current
  // and full strength start out equal.
  BM::curHealt = BM::healt = healt;
  BM::helm = BM::curHelm = helm;
  BM::motor = BM::curMotor = motor;
  scriptObj = scene().find(kControllerObject);
  BM::aliveBoat = true;
  if (BM* bm = controller<BM>(scene())) bm->viewAlive();
  if (GameObject* v = vint1.get()) trVint1 = &v->transform();
  if (GameObject* v = vint2.get()) trVint2 = &v->transform();
  BM::speedCharge = params_.speedCharge;
  BM::speedExp = kSpeedExp;
  // Offsets become absolute heights here once; a later change of highWater does not move them by
  // itself.
  BM::standDept = BM::highWater + standartDept;
  BM::perDept = BM::highWater + periscopeDept;
  BM::targetDept = BM::highWater + standartDept;
  BM::forceRotate = powerRotate;
  BM::forceMotor = powerMotor;
  BM::maxSpeedSheep = maxSpeed;
  BM::maxUnSpeedSheep = maxUnderSpeed;
  BM::maxDept = BM::highWater + maxDept;
  BM::trigDept = BM::highWater + trigerDept;
  // For Sudak the window runs from 1.425 to 0.725 below the water level, around a periscope depth
  // of 0.925.
  BM::deptTorpMin = BM::highWater + periscopeDept - kTorpWindowBelow;
  BM::deptTorpMax = BM::highWater + periscopeDept + kTorpWindowAbove;
  BM::amountTorp = torp;
  BM::amountTorp2 = params_.launchers == Launchers::twoTubes ? torp : 0;
  // The mark is placed from perDept, so this must follow the heights above.
  if (BM* bm = controller<BM>(scene())) bm->placePeriscopeMark();
}

void BoatClass::update(float dt) {
  // Closes a share of the gap to the engine order: 0.004 of it at a dt of 0.02. The clamp to 0..1
  // keeps a long frame from overshooting the order.
  rotCur += (ButtonManager::forceMotorCurrent - rotCur) * std::min(1.0f, std::max(0.0f, dt * kPropellerFollow));
  const float turn = rotCur * speedVint * dt;
  if (Transform* t = trVint1.get()) t->rotateLocal(Vec3(0, 0, 1), turn * params_.vint1Turn);
  if (Transform* t = trVint2.get(); t && params_.vint2Turn != 0) t->rotateLocal(Vec3(0, 0, 1), turn * params_.vint2Turn);
  if (AudioSource* s = motSound.get()) s->pitch = ButtonManager::speedSheep + kEngineIdlePitch;
}

void BoatClass::onContact(const ContactInfo& c) {
  using BM = ButtonManager;
  // Just the start of a contact counts, so a lasting touch is handled once, and a lost boat takes
  // no more hits.
  if (!BM::aliveBoat || !c.enter) return;
  RandomSource& rnd = scene().random();
  BM* bm = controller<BM>(scene());
  if (c.otherTag == "mashBul") {
    // The hit is 1.5 times demMash, give or take up to a third of demMash.
    const float r = rnd.range(-Menu::demMash / 3, Menu::demMash / 3);
    demage = 1.5f * Menu::demMash + r;
    if (AudioSource* s = mashHit.get()) s->playOneShot(hitMashGun);
  } else if (c.otherTag == "bomb") {
    demage = Menu::demBomb + rnd.range(-Menu::demBomb / 3, Menu::demBomb / 3);
  } else if (c.otherTag == "Gun") {
    // Both terms are tripled, so a hit falls between about 2 and 4 times demGun75.
    demage = 3 * Menu::demGun75 + 3 * rnd.range(-Menu::demGun75 / 3, Menu::demGun75 / 3);
  } else if (c.otherTag == "Enemy") {
    BM::curHealt = -100;
  } else if (c.otherTag == "Terrain") {
    if (bm) bm->stopMove();
    if (TactikMap* tm = controller<TactikMap>(scene())) tm->resetWay();
    if (bm) bm->mel();
    if (Map* m = controller<Map>(scene())) {
      m->onMap();
      m->resetButton();
      m->offMap();
    }
  }
  // sizeHealt takes the hit from demageBoat, so it is stored before the call.
  BM::demageBoat = demage;
  if (bm) bm->sizeHealt();
}

template <class C>
void BoatClass::registerClass(Registry& r, std::string_view cls) {
  BALLAST_REGISTER_FIELDS_AS(r, C, cls, BOAT_CLASS_FIELDS);
}

// The five types share one field list and differ in the name they register under, which matches
// the className() of the type.
void registerBoatClasses(Registry& r) {
  BoatClass::registerClass<SudakMove>(r, "SudakMove");
  BoatClass::registerClass<MinogaMove>(r, "MinogaMove");
  BoatClass::registerClass<KasatkaMove>(r, "KasatkaMove");
  BoatClass::registerClass<KarpMove>(r, "KarpMove");
  BoatClass::registerClass<MoveAG>(r, "MoveAG");
}

}  // namespace ballast
