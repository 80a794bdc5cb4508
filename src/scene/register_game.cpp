#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "boat/mash_gun_my.h"
#include "dock/office.h"
#include "enemy/bullet_gun.h"
#include "enemy/level_flight.h"
#include "maps/cam_move.h"
#include "maps/map.h"
#include "maps/scenario.h"
#include "maps/tactik_map.h"
#include "platform/registry.h"
#include "scene/build_scene.h"
#include "shell/black_image.h"
#include "game/controllers.h"
#include "shell/menu.h"

namespace ballast {

void registerGame(Registry& r) {
  Menu::registerIn(r);
  ButtonManager::registerIn(r);
  Office::registerIn(r);
  Map::registerIn(r);
  Scenario::registerIn(r);
  TactikMap::registerIn(r);
  BlackImage::registerIn(r);
  CamMove::registerIn(r);
  r.setHost("CamMove", kMainCamera);
  registerBoatClasses(r);
  LevelFlight::registerIn(r);
  BulletGun::registerIn(r);
  MashGunMy::registerIn(r);
}

}  // namespace ballast
