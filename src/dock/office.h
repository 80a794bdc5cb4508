#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

class Registry;

// The dock: ports and weather, the boat roster, armament and crew.
class Office : public ComponentOf<Office> {
 public:
  std::string_view className() const override { return "Office"; }
  void remapReferences(const ObjectMap& m) override;

  // The dock is open.
  static bool dockMode;
  // Snow falls in the present weather.
  static bool premSnow;
  // Fitted deck gun (0 none, 1..4 by calibre) and machine gun (0, 1).
  static int numGun, numPul;

  // Boat templates of the five classes.
  Ref<GameObject> sudakPref, minogaPref, kasatkaPref, karasPref, agPref;
  // The boat copy just created.
  Ref<GameObject> submarine;
  float highBoat = 470;
  float xPosPort = 0, zPosPort = 0, yRot = 0;
  // Roster texts of the class in use.
  std::string sp, trp, yearBoat;
  float ramkaCur = 0;
  // The sun and the enter-port button.
  Ref<GameObject> sun;
  Ref<GameObject> buttonPort;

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
  void buttonSetGun();
  void skillCur();
  void setScroll();

  // Names the fields and operations of this class.
  static void registerIn(Registry& r);
};

}  // namespace ballast
