#include "boat/boat_class.h"

#include "boat/button_manager.h"
#include "maps/map.h"
#include "maps/tactik_map.h"
#include "platform/audio_source.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

// numBoat, standartDept, periscopeDept, powerMotor, powerRotate, trigerDept, maxSpeed, maxUnderSpeed, maxDept,
// healt, helm, motor, torp, speedVint, speedCharge, twoTubes, vint1Turn, vint2Turn
const BoatClassParams kSudakParams{1, -0.097f, -0.925f, 510, 100, -0.35f, 0.6f, 0.42f, -45, 850, 500, 650, 3, 500,
                                   0.2f, false, 1, 0};
const BoatClassParams kMinogaParams{2, -0.136f, -0.822f, 710, 100, -0.35f, 0.735f, 0.35f, -45, 1500, 800, 950, 2,
                                    500, 0.1f, true, 1, 0};
const BoatClassParams kKasatkaParams{3, -0.19f, -0.62f, 710, 200, -0.35f, 0.6f, 0.385f, -45, 1500, 800, 950, 0,
                                     500, 0.1f, false, 1, 0};
const BoatClassParams kKarpParams{4, -0.09f, -0.956f, 710, 100, -0.35f, 0.7f, 0.6f, -45, 2500, 1300, 1300, 6, 500,
                                  0.1f, false, -1, 1};
const BoatClassParams kAgParams{5, -0.2f, -1.37f, 1310, 140, -0.4f, 0.95f, 0.525f, -45, 2100, 950, 1150, 4, 600,
                                0.1f, true, 1, -1};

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

void BoatClass::remapReferences(const ObjectMap& m) {
  m.remapField(vint1);
  m.remapField(vint2);
  m.remapField(motorObj);
  m.remapField(mashHit);
  m.remapField(motSound);
}

void BoatClass::start() {
  using BM = ButtonManager;
  if (GameObject* m = motorObj.get()) {
    motSound = m->get<AudioSource>();
    if (AudioSource* s = motSound.get()) s->play();
  }
  mashHit = gameObject().get<AudioSource>();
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
  BM::standDept = BM::highWater + standartDept;
  BM::perDept = BM::highWater + periscopeDept;
  BM::targetDept = BM::highWater + standartDept;
  BM::forceRotate = powerRotate;
  BM::forceMotor = powerMotor;
  BM::maxSpeedSheep = maxSpeed;
  BM::maxUnSpeedSheep = maxUnderSpeed;
  BM::maxDept = BM::highWater + maxDept;
  BM::trigDept = BM::highWater + trigerDept;
  BM::deptTorpMin = BM::highWater + periscopeDept - kTorpWindowBelow;
  BM::deptTorpMax = BM::highWater + periscopeDept + kTorpWindowAbove;
  BM::amountTorp = torp;
  BM::amountTorp2 = params_.twoTubes ? torp : 0;
}

void BoatClass::update(float dt) {
  rotCur += (ButtonManager::forceMotorCurrent - rotCur) * std::min(1.0f, std::max(0.0f, dt * kPropellerFollow));
  const float turn = rotCur * speedVint * dt;
  if (Transform* t = trVint1.get()) t->rotateLocal(Vec3(0, 0, 1), turn * params_.vint1Turn);
  if (Transform* t = trVint2.get(); t && params_.vint2Turn != 0) t->rotateLocal(Vec3(0, 0, 1), turn * params_.vint2Turn);
  if (AudioSource* s = motSound.get()) s->pitch = ButtonManager::speedSheep + kEngineIdlePitch;
}

void BoatClass::onContact(const ContactInfo& c) {
  using BM = ButtonManager;
  if (!BM::aliveBoat || !c.enter) return;
  RandomSource& rnd = scene().random();
  BM* bm = controller<BM>(scene());
  if (c.otherTag == "mashBul") {
    const float r = rnd.range(-Menu::demMash / 3, Menu::demMash / 3);
    demage = 1.5f * Menu::demMash + r;
    if (AudioSource* s = mashHit.get()) s->playOneShot(hitMashGun);
  } else if (c.otherTag == "bomb") {
    demage = Menu::demBomb + rnd.range(-Menu::demBomb / 3, Menu::demBomb / 3);
  } else if (c.otherTag == "Gun") {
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
  BM::demageBoat = demage;
  if (bm) bm->sizeHealt();
}

template <class C>
void BoatClass::registerClass(Registry& r, std::string_view cls) {
  r.addField(cls, "standartDept", &C::standartDept);
  r.addField(cls, "periscopeDept", &C::periscopeDept);
  r.addField(cls, "powerMotor", &C::powerMotor);
  r.addField(cls, "powerRotate", &C::powerRotate);
  r.addField(cls, "trigerDept", &C::trigerDept);
  r.addField(cls, "maxSpeed", &C::maxSpeed);
  r.addField(cls, "maxUnderSpeed", &C::maxUnderSpeed);
  r.addField(cls, "maxDept", &C::maxDept);
  r.addField(cls, "healt", &C::healt);
  r.addField(cls, "demage", &C::demage);
  r.addField(cls, "helm", &C::helm);
  r.addField(cls, "motor", &C::motor);
  r.addField(cls, "torp", &C::torp);
  r.addField(cls, "speedVint", &C::speedVint);
  r.addField(cls, "rotCur", &C::rotCur);
  r.addField(cls, "vint1", &C::vint1);
  r.addField(cls, "vint2", &C::vint2);
  r.addField(cls, "motorObj", &C::motorObj);
}

void registerBoatClasses(Registry& r) {
  BoatClass::registerClass<SudakMove>(r, "SudakMove");
  BoatClass::registerClass<MinogaMove>(r, "MinogaMove");
  BoatClass::registerClass<KasatkaMove>(r, "KasatkaMove");
  BoatClass::registerClass<KarpMove>(r, "KarpMove");
  BoatClass::registerClass<MoveAG>(r, "MoveAG");
}

}  // namespace ballast
