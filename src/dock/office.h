#pragma once

#include <string>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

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

// The gun templates the dock fits to the boat: four deck guns by calibre and the machine gun.
#define OFFICE_GUN_TEMPLATE_FIELDS(X)  \
  X(own, Ref<GameObject>, hoch_37)     \
  X(own, Ref<GameObject>, hoch_47)     \
  X(own, Ref<GameObject>, hoch_57)     \
  X(own, Ref<GameObject>, cane_75)     \
  X(own, Ref<GameObject>, maxim)

// The dock: ports and weather, the boat roster, armament and crew.
class Office : public ComponentOf<Office> {
 public:
  std::string_view className() const override { return "Office"; }

  BALLAST_DECLARE_FIELDS(OFFICE_FIELDS)
  BALLAST_DECLARE_FIELDS(OFFICE_GUN_TEMPLATE_FIELDS)

  // Removes the old boat and creates a fresh one of the class in use at the port (or its quay).
  void createSub();
  // Draws the weather: sun, sky and snow.
  void changeWeather();
  // Shows and hides the enter-port button.
  void onButOffice();
  void offButOffice();
  // Enters the port.
  void buttonOffice();
  // Sweeps away torpedoes, enemies, wrecks and charges.
  void searchOther();
  // Roster, armament and crew operations, completed with the dock.
  void setRamka();
  void setRamkaGun();
  // Fits the guns of the class's weapon code to the new boat.
  void buttonSetGun();
  void skillCur();
  void setScroll();
  // The dock's task button picture by the task state; the menus' click.
  void picButton();
  void clickSound();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
