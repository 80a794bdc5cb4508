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

// The main menu's screen: labels, panels, the background pictures, the fade and the version line.
#define MENU_SCREEN_FIELDS(X)                                                  \
  /* labels of New Game, Quit and Tutorial */                                  \
  X(own, Ref<GameObject>, newText)                                             \
  X(own, Ref<GameObject>, quitText)                                            \
  X(own, Ref<GameObject>, tutorText)                                           \
  /* the exit confirmation and its question */                                 \
  X(own, Ref<GameObject>, panelExit)                                           \
  X(own, Ref<GameObject>, textExit)                                            \
  /* the controller object and the fade overlay */                             \
  X(own, Ref<GameObject>, scrObj)                                              \
  X(own, Ref<GameObject>, blackImage)                                          \
  /* the background panel and the group of menu buttons */                     \
  X(own, Ref<GameObject>, panelMenu)                                           \
  X(own, Ref<GameObject>, buttonMenu)                                          \
  /* the eight background pictures, by picture name */                         \
  X(own, std::string, fon1)                                                    \
  X(own, std::string, fon2)                                                    \
  X(own, std::string, fon3)                                                    \
  X(own, std::string, fon4)                                                    \
  X(own, std::string, fon5)                                                    \
  X(own, std::string, fon6)                                                    \
  X(own, std::string, fon7)                                                    \
  X(own, std::string, fon8)                                                    \
  /* the language drop-down and the version line */                            \
  X(own, Ref<GameObject>, lingDrop)                                            \
  X(own, Ref<GameObject>, version)                                             \
  /* the new-game confirmation and its question */                             \
  X(own, Ref<GameObject>, panelNew)                                            \
  X(own, Ref<GameObject>, newGameText)                                         \
  /* the sea choice and the labels of its two buttons */                       \
  X(own, Ref<GameObject>, panelSea)                                            \
  X(own, Ref<GameObject>, blackText)                                           \
  X(own, Ref<GameObject>, barText)

// The tutorial's pages.
#define MENU_TUTORIAL_FIELDS(X)                                                \
  /* the panel, its page number and the page shown (1..maxNum) */              \
  X(own, Ref<GameObject>, tutFon)                                              \
  X(own, Ref<GameObject>, numPage)                                             \
  X(own, int, num, 1)                                                          \
  X(own, int, maxNum, 11)                                                      \
  /* the page text */                                                          \
  X(own, Ref<GameObject>, descript)                                            \
  /* the picture, the frame behind it, the steering illustration and its text */ \
  X(own, Ref<GameObject>, pic)                                                 \
  X(own, Ref<GameObject>, fonButton)                                           \
  X(own, Ref<GameObject>, movePan)                                             \
  X(own, Ref<GameObject>, moveText)                                            \
  /* pictures of the controls the pages explain, by picture name */            \
  X(own, std::string, globalMap)                                               \
  X(own, std::string, tactikMap)                                               \
  X(own, std::string, yakor)                                                   \
  X(own, std::string, pens)                                                    \
  X(own, std::string, direct)

// The career: class-wide state of the whole game, its loading, the new-game reset and the awards.
class Menu : public ComponentOf<Menu> {
 public:
  std::string_view className() const override { return "Menu"; }
  void start() override;

  BALLAST_DECLARE_FIELDS(MENU_FIELDS)
  BALLAST_DECLARE_FIELDS(MENU_SCREEN_FIELDS)
  BALLAST_DECLARE_FIELDS(MENU_TUTORIAL_FIELDS)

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

  // New game: its question, cancelling it, accepting it.
  void newGameBut();
  void closeNewPanel();
  void confirmNewGame();
  // The sea choice, and the start of a new task in the chosen sea.
  void continueButton();
  void selectSeaBlack();
  void selectSeaNord();
  // Resumes the saved task at sea.
  void continueTask();
  // Hides the menu (deferred, while the screen is dark).
  void closeMenu();
  // Language drop-down, random background, every label in the current language.
  void changeLng();
  void changeFon();
  void changeText();
  // The exit question during a game, its cancel and accept, the return to the menu.
  void closeGame();
  void closePanMenu();
  void premExit();
  void closeGameBut();
  // Quit with a fade, and the quitting itself.
  void exitBut();
  void close();
  // Tutorial: open on the page shown last, step right or left in a ring, close.
  void tutButton();
  void buttonRight();
  void buttonLeft();
  void tutButtonClose();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  void setPortsAndDamage();
  void loadCareer(PrefStore& prefs);
  void setNewTaskLook(bool enabled);
  void hideOverlays();
  void showMenuScreen();
  void setVersionLine();
  void setMenuShown(bool shown);
  void fade();
  void startSea(bool black);
  void showPage();
};

}  // namespace ballast
