#include "boat/button_manager.h"
#include "dock/office.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "platform/scene.h"

namespace ballast {

void CamMove::setLook(bool underWater) {
  if (GameObject* w = water.get()) w->transform().setEulerAngles(Vec3(0, 0, underWater ? 180.0f : 0.0f));
  if (GameObject* o = underWaterObj.get()) o->setActive(underWater);
  if (GameObject* o = blick.get()) o->setActive(underWater);
  scene().render().fog = underWater;
  downCamWater = underWater;
}

void CamMove::moveDown() {
  const float y = transform().position().y;
  if (!(y > downLevel && y < upLevel)) return;
  Vec3 p = transform().position();
  p.y = downLevel;
  transform().setPosition(p);
  setLook(true);
  if (Office::premSnow)
    if (GameObject* sn = snow.get()) sn->setActive(false);
}

void CamMove::moveUp() {
  const float y = transform().position().y;
  if (!(y > downLevel && y < upLevel)) return;
  Vec3 p = transform().position();
  p.y = upLevel;
  transform().setPosition(p);
  setLook(false);
  if (Office::premSnow)
    if (GameObject* sn = snow.get()) sn->setActive(true);
}

void CamMove::onOffDeptObj() {
  if (transform().position().y > ButtonManager::highWater) {
    setLook(false);
    if (Office::premSnow)
      if (GameObject* sn = snow.get()) sn->setActive(true);
    if (!Map::mapMode) scene().listener().volume = 1;
  } else if (!(Map::mapMode && Office::dockMode)) {
    setLook(true);
    if (Office::premSnow)
      if (GameObject* sn = snow.get()) sn->setActive(false);
  }
}

void CamMove::offDeepWater() {
  setLook(false);
  if (GameObject* sn = snow.get()) sn->setActive(false);
}

void CamMove::waterOn() {
  if (GameObject* w = water.get()) w->setActive(true);
  if (GameObject* p = planWater.get()) p->setActive(false);
}

void CamMove::waterOff() {
  if (GameObject* w = water.get()) w->setActive(false);
  if (GameObject* p = planWater.get()) p->setActive(true);
}

}  // namespace ballast
