#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class PrefStore;

// The career: class-wide state of the whole game, its loading, the new-game reset and the awards.
class Menu : public ComponentOf<Menu> {
 public:
  std::string_view className() const override { return "Menu"; }
  void start() override;
  void remapReferences(const ObjectMap& m) override;

  // Career fields (the game's global variables), in the authors' order.
  static int skillSudak, skillMinoga, skillKasatka, skillKarp, skillAg;
  static int skillCurent;
  static int numBoat;
  static int appPoint;
  static std::string weapon1, weapon2, weapon3, weapon4, weapon5;
  static int lng;
  static int port;
  static bool blackSeaMap;
  static float effectBoatsman, effectKondElecric, effectMinnoMashKond, effectRulevoiKond, effectStMashSodergatel;
  static float baseEffect;
  static int tonnAll, airAll, warAll, cargoAll, lainAll;
  static int tonnDemage, airDemage, laiDemage, suhDemage, warDemage;

  // Damage bases, set at every scene start.
  static float demMash, demGun37, demGun47, demGun57, demGun75, demTorp, demBomb;

  // Port table: terrain placement (x, 0, z) that puts each port at the world origin, and the leaving heading.
  static Vec3 portNov, portSevas, portOdessa, portMur, portVarandey, portArhan;
  static float novRot, sevRot, odsRot, murRot, varaRot, arhRot;

  // Widgets the career start drives; the menu screen completes them.
  Ref<GameObject> cont;            // the "New task" button object
  Ref<GameObject> contTaskButton;  // the "Continue" button object
  Ref<GameObject> toggleSb;        // the orientation toggle
  Ref<GameObject> contText;        // the "New task" label
  Ref<GameObject> contTask;        // the "Continue" label
  Ref<GameObject> landText;        // the orientation toggle's label

  // New-game reset.
  void newSet();
  // Loading of the weapon codes, skill points, efficiencies and career tallies.
  void addSaveWeapon();
  void addSaveSkill();
  void addEffective();
  void demageGame();
  // Adds skillCurent to the skill points of the boat class in use and stores them.
  void addSkill();
  // Changes all five efficiencies by baseEffect with a random spread, clamps and stores them.
  void addEffect();
  // "New task" enabled (blue) or disabled (grey).
  void blueContinue();
  void greyContinue();
  // The orientation toggle changed.
  void changeToggle();

  // Menu-screen operations, completed with the menu screen.
  void newGameBut();
  void closeNewPanel();
  void confirmNewGame();
  void continueButton();
  void selectSeaBlack();
  void selectSeaNord();
  void continueTask();
  void closeMenu();
  void changeLng();
  void changeFon();
  void changeText();
  void closeGame();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void setPortsAndDamage();
  void loadCareer(PrefStore& prefs);
  void setNewTaskLook(bool enabled);
};

}  // namespace ballast
