/*
 * Passes one Registry through the registration functions of the game's classes, from menu and helm
 * to maps, boats, enemies and weapons. Each class supplies its own entry, so a new class that
 * registers itself this way also needs a call in this list.
 */
#include "boat/boat_class.h"
#include "boat/button_manager.h"
#include "boat/timer.h"
#include "boat/torpeda_move.h"
#include "dock/office.h"
#include "enemy/air_bomb.h"
#include "enemy/air_gotha2.h"
#include "enemy/bomb_move.h"
#include "enemy/bullet_gun.h"
#include "enemy/esminets_move.h"
#include "enemy/gun_enemy_script.h"
#include "enemy/mash_bullet.h"
#include "enemy/move_lainer.h"
#include "enemy/move_suhogruz.h"
#include "enemy/tral_move.h"
#include "enemy/war_sheep.h"
#include "boat/mash_gun_my.h"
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
  Timer::registerIn(r);
  CamMove::registerIn(r);
  // Ties the class name to the camera object's name, the same constant under which buildWorld
  // creates the object that carries CamMove; the string must match the name the class is
  // registered by.
  r.setHost("CamMove", kMainCamera);
  registerBoatClasses(r);
  airGotha2::registerIn(r);
  AirBomb::registerIn(r);
  BombMove::registerIn(r);
  GunEnemyScript::registerIn(r);
  TorpedaMove::registerIn(r);
  MoveSuhogruz::registerIn(r);
  MoveLainer::registerIn(r);
  TralMove::registerIn(r);
  esminetsMove::registerIn(r);
  warSheep::registerIn(r);
  MashBullet::registerIn(r);
  BulletGun::registerIn(r);
  MashGunMy::registerIn(r);
}

}  // namespace ballast
