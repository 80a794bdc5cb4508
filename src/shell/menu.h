#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class PrefStore;

// The career's fields: the game's global career state, then the menu's widgets.
#define MENU_FIELDS(X)                                                                                             \
  /* Career fields (the game's global variables), in the authors' order. */                                        \
  X(shared, int, skillSudak)                                                                                       \
  X(shared, int, skillMinoga)                                                                                      \
  X(shared, int, skillKasatka)                                                                                     \
  X(shared, int, skillKarp)                                                                                        \
  X(shared, int, skillAg)                                                                                          \
  X(shared, int, skillCurent)                                                                                      \
  X(shared, int, numBoat)                                                                                          \
  X(shared, int, appPoint)                                                                                         \
  X(shared, std::string, weapon1)                                                                                  \
  X(shared, std::string, weapon2)                                                                                  \
  X(shared, std::string, weapon3)                                                                                  \
  X(shared, std::string, weapon4)                                                                                  \
  X(shared, std::string, weapon5)                                                                                  \
  X(shared, int, lng)                                                                                              \
  X(shared, int, port)                                                                                             \
  X(shared, bool, blackSeaMap)                                                                                     \
  X(shared, float, effectBoatsman)                                                                                 \
  X(shared, float, effectKondElecric)                                                                              \
  X(shared, float, effectMinnoMashKond)                                                                            \
  X(shared, float, effectRulevoiKond)                                                                              \
  X(shared, float, effectStMashSodergatel)                                                                         \
  X(shared, float, baseEffect)                                                                                     \
  X(shared, int, tonnAll)                                                                                          \
  X(shared, int, airAll)                                                                                           \
  X(shared, int, warAll)                                                                                           \
  X(shared, int, cargoAll)                                                                                         \
  X(shared, int, lainAll)                                                                                          \
  X(shared, int, tonnDemage)                                                                                       \
  X(shared, int, airDemage)                                                                                        \
  X(shared, int, laiDemage)                                                                                        \
  X(shared, int, suhDemage)                                                                                        \
  X(shared, int, warDemage)                                                                                        \
  /* Damage bases, set at every scene start. */                                                                    \
  X(shared, float, demMash)                                                                                        \
  X(shared, float, demGun37)                                                                                       \
  X(shared, float, demGun47)                                                                                       \
  X(shared, float, demGun57)                                                                                       \
  X(shared, float, demGun75)                                                                                       \
  X(shared, float, demTorp)                                                                                        \
  X(shared, float, demBomb)                                                                                        \
  /* Port table: terrain placement (x, 0, z) that puts each port at the world origin, and the leaving heading. */  \
  X(shared, Vec3, portNov)                                                                                         \
  X(shared, Vec3, portSevas)                                                                                       \
  X(shared, Vec3, portOdessa)                                                                                      \
  X(shared, Vec3, portMur)                                                                                         \
  X(shared, Vec3, portVarandey)                                                                                    \
  X(shared, Vec3, portArhan)                                                                                       \
  X(shared, float, novRot)                                                                                         \
  X(shared, float, sevRot)                                                                                         \
  X(shared, float, odsRot)                                                                                         \
  X(shared, float, murRot)                                                                                         \
  X(shared, float, varaRot)                                                                                        \
  X(shared, float, arhRot)                                                                                         \
  /* Widgets the career start drives; the menu screen completes them. */                                           \
  /* the "New task" button object */                                                                               \
  X(own, Ref<GameObject>, cont)                                                                                    \
  /* the "Continue" button object */                                                                               \
  X(own, Ref<GameObject>, contTaskButton)                                                                          \
  /* the orientation toggle */                                                                                     \
  X(own, Ref<GameObject>, toggleSb)                                                                                \
  /* the "New task" label */                                                                                       \
  X(own, Ref<GameObject>, contText)                                                                                \
  /* the "Continue" label */                                                                                       \
  X(own, Ref<GameObject>, contTask)                                                                                \
  /* the orientation toggle's label */                                                                             \
  X(own, Ref<GameObject>, landText)

// The career: class-wide state of the whole game, its loading, the new-game reset and the awards.
class Menu : public ComponentOf<Menu> {
 public:
  std::string_view className() const override { return "Menu"; }
  void start() override;

  BALLAST_DECLARE_FIELDS(MENU_FIELDS)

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
