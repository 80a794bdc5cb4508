#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;
class AudioSource;

// The dock's fields: its flags and fitted guns shared by the game, then its own.
#define OFFICE_FIELDS(X)                                                   \
  /* The dock is open. */                                                  \
  X(shared, bool, dockMode)                                                \
  /* Snow falls in the present weather. */                                 \
  X(shared, bool, premSnow)                                                \
  /* Fitted deck gun (0 none, 1..4 by calibre) and machine gun (0, 1). */  \
  X(shared, int, numGun)                                                   \
  X(shared, int, numPul)                                                   \
  /* Boat templates of the five classes. */                                \
  X(own, Ref<GameObject>, sudakPref)                                       \
  X(own, Ref<GameObject>, minogaPref)                                      \
  X(own, Ref<GameObject>, kasatkaPref)                                     \
  X(own, Ref<GameObject>, karasPref)                                       \
  X(own, Ref<GameObject>, agPref)                                          \
  /* The boat copy just created. */                                        \
  X(own, Ref<GameObject>, submarine)                                       \
  X(own, float, highBoat, 470)                                             \
  X(own, float, xPosPort, 0)                                               \
  X(own, float, zPosPort, 0)                                               \
  X(own, float, yRot, 0)                                                   \
  /* Roster texts of the class in use. */                                  \
  X(own, std::string, sp)                                                  \
  X(own, std::string, trp)                                                 \
  X(own, std::string, yearBoat)                                            \
  X(own, float, ramkaCur, 0)                                               \
  /* The sun and the enter-port button. */                                 \
  X(own, Ref<GameObject>, sun)                                             \
  X(own, Ref<GameObject>, buttonPort)

// The port screen: panels, labels, the task button, the dock models and the ambience.
#define OFFICE_DOCK_FIELDS(X)                                                         \
  /* sound clips: click, gun installed, dock ambience; the ambience's full volume */  \
  X(own, std::string, click, "click")                                                 \
  X(own, std::string, setGun, "ratchet")                                              \
  X(own, std::string, dockSound, "harbour")                                           \
  X(own, float, maxVolume, 0.8f)                                                      \
  /* the ambience fades in, fades out, starts playing */                              \
  X(own, bool, rise, false)                                                           \
  X(own, bool, down, false)                                                           \
  X(own, bool, playSound, false)                                                      \
  /* the sea terrain switched off in the dock */                                      \
  X(own, Ref<GameObject>, terr)                                                       \
  X(own, Ref<GameObject>, scrObject)                                                  \
  X(own, Ref<GameObject>, blackImage)                                                 \
  X(own, Ref<GameObject>, cam)                                                        \
  /* the dock panels */                                                               \
  X(own, Ref<GameObject>, scrollPanel)                                                \
  X(own, Ref<GameObject>, butLeft)                                                    \
  X(own, Ref<GameObject>, butRight)                                                   \
  X(own, Ref<GameObject>, panelInfo)                                                  \
  X(own, Ref<GameObject>, panelInfoGun)                                               \
  X(own, Ref<GameObject>, panelOficer)                                                \
  X(own, Ref<GameObject>, panelPort)                                                  \
  X(own, Ref<GameObject>, portName)                                                   \
  /* pop-ups: crew, gun selection, boat description, install confirmation */          \
  X(own, Ref<GameObject>, infoOficer)                                                 \
  X(own, Ref<GameObject>, panelGuns)                                                  \
  X(own, Ref<GameObject>, imDescription)                                              \
  X(own, Ref<GameObject>, panelConfGun)                                               \
  /* dock models of the Black Sea and the Barents Sea */                              \
  X(own, Ref<GameObject>, dockPref)                                                   \
  X(own, Ref<GameObject>, dockIce)                                                    \
  /* the task button and its pictures: no task yet, task received */                  \
  X(own, Ref<GameObject>, buttonTask)                                                 \
  X(own, std::string, taskSprite)                                                     \
  X(own, std::string, warSprite)                                                      \
  /* labels: skill line, panel titles, the five boat buttons */                       \
  X(own, Ref<GameObject>, txtSkill)                                                   \
  X(own, Ref<GameObject>, armament)                                                   \
  X(own, Ref<GameObject>, officers)                                                   \
  X(own, Ref<GameObject>, btTxSudak)                                                  \
  X(own, Ref<GameObject>, btTxMinoga)                                                 \
  X(own, Ref<GameObject>, btTxKasatka)                                                \
  X(own, Ref<GameObject>, btTxKarp)                                                   \
  X(own, Ref<GameObject>, btTxAg)

// The roster: promotion thresholds, the strip of boat buttons, the stats and the description.
#define OFFICE_ROSTER_FIELDS(X)                                                       \
  /* career tonnage from which each class is assigned */                              \
  X(own, int, minApp, 150000)                                                         \
  X(own, int, kasApp, 350000)                                                         \
  X(own, int, karpApp, 650000)                                                        \
  X(own, int, agApp, 750000)                                                          \
  /* the selection frame on the strip, and the strip */                               \
  X(own, Ref<GameObject>, ramka)                                                      \
  X(own, Ref<GameObject>, scrollBoat)                                                 \
  X(own, float, speedScroll, 0)                                                       \
  X(own, bool, premScrol, false)                                                      \
  X(own, bool, premLeft, false)                                                       \
  X(own, bool, premRight, false)                                                      \
  /* the stats texts */                                                               \
  X(own, Ref<GameObject>, speedTxt)                                                   \
  X(own, Ref<GameObject>, numTorpTxt)                                                 \
  X(own, Ref<GameObject>, year)                                                       \
  /* the description pop-up's name, text, flag and the flag's picture */              \
  X(own, Ref<GameObject>, nameBoat)                                                   \
  X(own, Ref<GameObject>, descriptionText)                                            \
  X(own, Ref<GameObject>, flag)                                                       \
  X(own, std::string, rus)                                                            \
  /* tons still to sink, its line and the object showing it */                        \
  X(own, int, leftTonn, 0)                                                            \
  X(own, Ref<GameObject>, textLeft)                                                   \
  X(own, Ref<GameObject>, textGo)

// The armament: skill requirements, gun templates, the selection panel and the weapon frames.
#define OFFICE_GUN_FIELDS(X)                                                          \
  X(own, int, skill_37, 5000)                                                         \
  X(own, int, skill_47, 20000)                                                        \
  X(own, int, skill_57, 35000)                                                        \
  X(own, int, skill_75, 55000)                                                        \
  /* gun templates */                                                                 \
  X(own, Ref<GameObject>, hoch_37)                                                    \
  X(own, Ref<GameObject>, hoch_47)                                                    \
  X(own, Ref<GameObject>, hoch_57)                                                    \
  X(own, Ref<GameObject>, cane_75)                                                    \
  X(own, Ref<GameObject>, maxim)                                                      \
  /* the weapon code of the class in use, the weapon shown, the copy just fitted */   \
  X(own, std::string, nm)                                                             \
  X(own, int, selectGun, 0)                                                           \
  X(own, Ref<GameObject>, gunObj)                                                     \
  X(own, int, currentSkill, 0)                                                        \
  X(own, int, deficitSkill, 0)                                                        \
  X(own, std::string, nameGameBoat)                                                   \
  /* the selection panel's picture, name, description, requirement and status */      \
  X(own, Ref<GameObject>, picGun)                                                     \
  X(own, Ref<GameObject>, nameGun)                                                    \
  X(own, Ref<GameObject>, descrGun)                                                   \
  X(own, Ref<GameObject>, textGunSkill)                                               \
  X(own, Ref<GameObject>, textDown)                                                   \
  /* pictures of the five weapons */                                                  \
  X(own, std::string, imPul)                                                          \
  X(own, std::string, im37)                                                           \
  X(own, std::string, im47)                                                           \
  X(own, std::string, im57)                                                           \
  X(own, std::string, can75)                                                          \
  /* the install button and the confirmation's text */                                \
  X(own, Ref<GameObject>, butSet)                                                     \
  X(own, Ref<GameObject>, confGunText)                                                \
  /* frames of the five weapon buttons */                                             \
  X(own, Ref<GameObject>, ramkaPul)                                                   \
  X(own, Ref<GameObject>, ramka37)                                                    \
  X(own, Ref<GameObject>, ramka47)                                                    \
  X(own, Ref<GameObject>, ramka57)                                                    \
  X(own, Ref<GameObject>, ramka75)

// The crew pop-up: picture, title, description, efficiency line and bar, selection frame.
#define OFFICE_CREW_FIELDS(X)                                                         \
  X(own, Ref<GameObject>, fotoPogon)                                                  \
  X(own, Ref<GameObject>, special)                                                    \
  X(own, Ref<GameObject>, descriptionOf)                                              \
  X(own, Ref<GameObject>, efficiencyText)                                             \
  X(own, int, eff, 0)                                                                 \
  X(own, float, numEff, 0)                                                            \
  X(own, Ref<GameObject>, ramkaOfficer)                                               \
  X(own, Ref<GameObject>, effectGreen)                                                \
  /* pictures of the five posts */                                                    \
  X(own, std::string, boats)                                                          \
  X(own, std::string, kondEl)                                                         \
  X(own, std::string, minMashKond)                                                    \
  X(own, std::string, rulevoiKond)                                                    \
  X(own, std::string, stMashSoderg)

// The dock: ports and weather, the boat roster, armament and crew.
class Office : public ComponentOf<Office> {
 public:
  std::string_view className() const override { return "Office"; }

  void start() override;
  void update(float dt) override;

  BALLAST_DECLARE_FIELDS(OFFICE_FIELDS)
  BALLAST_DECLARE_FIELDS(OFFICE_DOCK_FIELDS)
  BALLAST_DECLARE_FIELDS(OFFICE_ROSTER_FIELDS)
  BALLAST_DECLARE_FIELDS(OFFICE_GUN_FIELDS)
  BALLAST_DECLARE_FIELDS(OFFICE_CREW_FIELDS)

  // Removes the old boat and creates a fresh one of the class in use at the port (or its quay).
  void createSub();
  // Draws the weather: sun, sky and snow.
  void changeWeather();
  // Shows and hides the enter-port button.
  void onButOffice();
  void offButOffice();
  // Enters the port: fade, then the dock entry 4 s later.
  void buttonOffice();
  // The dock entry (deferred), its panels and labels, the dock model and the port's name.
  void onOffice();
  void onDock();
  void createDock();
  void nameDock();
  // The task button: fetches a task, or leaves the port.
  void closeOffice();
  // Leaving the port (deferred): the boat back at sea and the task position saved.
  void exitOffice();
  void saveGame();
  // Sweeps away torpedoes, enemies, wrecks and charges.
  void searchOther();
  // The dock ambience's fades, every frame in the dock.
  void soundDock();
  // Hides the dock panels and shows the enter-port button.
  void offPanelOfice();
  // Starts a fade.
  void blackImageOn();
  // Plays the click of every menu.
  void clickSound();
  // The task button's picture: task received or not.
  void picButton();

  // The five boat buttons, the selection frame, the strip's scrolling, the description pop-up.
  void buttonSudak();
  void buttonMinoga();
  void buttonKasatka();
  void buttonKaras();
  void buttonAg();
  void setRamka();
  void buttonLeft();
  void buttonRight();
  void upButton();
  void setScroll();
  void question();
  void closeDescription();

  // The five weapon buttons, the selection panel and installing.
  void pulButton();
  void Hotchkiss37();
  void Hotchkiss47();
  void Hotchkiss57();
  void cane75();
  void closeGunSelect();
  void pressGunButton();
  void buttonCloseInstall();
  // Fits the guns of the class's weapon code to the boat, and highlights their frames.
  void buttonSetGun();
  void setRamkaGun();
  // numGun and numPul from the working weapon code.
  void decriptWeapon();
  // The selection's status line and the install button.
  void textDownGun();
  void check_37();
  void check_47();
  void check_57();
  void check_75();
  void textOzap();
  void confGun();
  void addSkill();
  void setNameBoat();
  // currentSkill = the skill points of the class in use.
  void skillCur();
  // Removes the fitted guns.
  void deliteGun();

  // The five crew posts' pop-up, its efficiency bar, and closing it.
  void butBoats();
  void butKondElecric();
  void butMinMashKond();
  void butRulevoiKond();
  void butStMashSodergatel();
  void sizeEffection();
  void closeWindTeam();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);

 private:
  // Puts a copy of a weapon template on the boat's casing, tagged "Gun", under a name.
  GameObject& fitWeapon(const GameObject& templ, GameObject& boat, Vec3 at, const char* name);
  void assignByTonnage();
  void assign(int boatClass);
  void remainingTonnage();
  void setDockLabels();
  void setDockPanels(bool shown);
  void setSeaSurface(bool shown);
  void selectBoat(int boatClass);
  void scrollStrip(float dt);
  void openGun(int selection);
  void checkGun(int gunDigit, int required);
  void openPost(int post);
  void setStats();
  void setSkillLine();
  AudioSource* canvaseSource_ = nullptr;
  AudioSource* scrollSource_ = nullptr;
};

}  // namespace ballast
