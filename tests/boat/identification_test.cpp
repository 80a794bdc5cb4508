/*
 * Taps the middle of the screen through raySheep and reads the four texts the helm fills in about
 * the object hit. The fixture puts camera and ships at one height on the same northward line, so
 * the ray from the centre meets whatever stands nearest ahead. Each test places a ship, calls
 * raySheep and compares whole strings, line breaks and spaces included. The texts live on between
 * calls, which the second test relies on.
 */
#include <gtest/gtest.h>

#include <string>

#include "boat/button_manager.h"
#include "platform/camera.h"
#include "platform/colliders.h"
#include "platform/game_time.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "shell/menu.h"

namespace ballast {
namespace {

// A camera looking north over the water, the helm with its four read-out texts, and a ship ahead to tap.
class Identification : public ::testing::Test {
 protected:
  Identification() {
    GameObject& cam = scene.create("MainCamera");
    cam.transform().setPosition(Vec3(0, kEye, 0));
    cam.add<Camera>();
    helm = &scene.create("scrObj").add<ButtonManager>();
    // Pointers to members let one loop give each of the four fields its own object with a Text,
    // which text() later reads back the same way.
    for (Ref<GameObject> ButtonManager::*t :
         {&ButtonManager::nameSheep, &ButtonManager::distSheep, &ButtonManager::speedSh, &ButtonManager::cource}) {
      GameObject& o = scene.create("text");
      o.add<Text>();
      helm->*t = &o;
    }
    scene.input().pointer = Vec2(scene.screen().width / 2.0f, scene.screen().height / 2.0f);
  }
  // The language is static and would carry over into the next test, so it goes back to 0.
  ~Identification() override { Menu::lng = 0; }

  // A ship whose near side is `distance` ahead, on a heading, making `speed` along it.
  GameObject& ship(const std::string& name, float distance, float heading, float speed) {
    GameObject& s = scene.create(name);
    // The position is the centre of the box, so half its length is added: a distance of 650 puts
    // the centre at 660 and the near face, before any turn, at 650.
    s.transform().setPosition(Vec3(0, kEye, distance + kHalfLength));
    s.add<BoxCollider>().size = Vec3(2 * kHalfLength);
    auto& rb = s.add<Rigidbody>();
    rb.setUseGravity(false);
    step();
    s.transform().setEulerAngles(Vec3(0, heading, 0));
    rb.setVelocity(Vec3(0, 0, speed));
    step();
    return s;
  }
  void step() { scene.frame(kFixedStep); }
  std::string text(Ref<GameObject> ButtonManager::*t) const { return (helm->*t)->get<Text>()->text; }

  static constexpr float kEye = 475, kHalfLength = 10;
  Scene scene;
  ButtonManager* helm = nullptr;
};

struct Case {
  const char* name;
  int lng;
  const char* type;
  const char* distance;
  const char* speed;
  const char* course;
};

// 650 units are 21 cables, 0.7 units a second 10 knots; each name keeps its own labels.
TEST_F(Identification, NamesTheShipWithDistanceSpeedAndCourseInItsOwnLabels) {
  // The heading of 37.6 is shown as 37, cut and not rounded. Language 3 gives the same English
  // words as 0 here, and 1 gives the Russian ones.
  const Case cases[] = {
      {"suh1Pref(Clone)", 0, "Cargo ship", "Distance: \n 21 cab.", "Speed:\n10 knots", "Cource:\n37"},
      {"suh2Pref(Clone)", 0, "Cargo ship", "Distance: \n 21 cab.", "Speed \n10 knots", "Cource \n37"},
      {"esminets2Pref(Clone)", 0, "Destroyer", "Distance:\n 21 cab.", "Speed:\n10 knots", "Cource: \n37"},
      {"lay1Pref(Clone)", 0, "Hospital", "Distance: \n 21 cab.", "Speed: \n10 knots", "Cource: \n37"},
      {"breslauPref(Clone)", 3, "Cruiser", "Distance: \n 21 cab.", "Speed:\n10 knots", "Cource:\n37"},
      {"ugolshikPref(Clone)", 1, "Углевоз", "Дистанция:\n 21 каб.", "Скорость: \n10 узл.", "Курс: \n37"},
      {"tral2Pref(Clone)", 1, "Сторожевик", "Дистанция:\n 21 каб.", "Скорость: \n10 узл.", "Курс: \n37"},
  };
  for (const Case& c : cases) {
    Menu::lng = c.lng;
    GameObject& s = ship(c.name, 650, 37.6f, 0.7f);
    helm->raySheep();
    EXPECT_EQ(text(&ButtonManager::nameSheep), c.type) << c.name;
    EXPECT_EQ(text(&ButtonManager::distSheep), c.distance) << c.name;
    EXPECT_EQ(text(&ButtonManager::speedSh), c.speed) << c.name;
    EXPECT_EQ(text(&ButtonManager::cource), c.course) << c.name;
    // The next ship takes the same place, so this one is destroyed and a frame is run before the
    // next is made.
    scene.destroy(s);
    step();
  }
}

// A tap that hits nothing within 700 units keeps the texts; an unknown object clears them.
TEST_F(Identification, MissesKeepTheTextsAndUnknownObjectsClearThem) {
  GameObject& far = ship("suh1Pref(Clone)", 680, 0, 0.7f);
  helm->raySheep();
  EXPECT_EQ(text(&ButtonManager::distSheep), "Distance: \n 22 cab.");
  scene.destroy(far);
  step();
  // One unit beyond the reach of 700. The first ship is already gone, so the ray meets nothing and
  // the 22 cables read at 680 must remain.
  ship("suh1Pref(Clone)", 701, 0, 0);
  helm->raySheep();
  EXPECT_EQ(text(&ButtonManager::distSheep), "Distance: \n 22 cab.") << "out of the ray's reach";
  // The buoy stands at 100, in front of the ship still waiting at 701, so the ray does hit
  // something this time, but under a name without a type.
  ship("buoy", 100, 0, 0);
  helm->raySheep();
  EXPECT_EQ(text(&ButtonManager::nameSheep), "");
  EXPECT_EQ(text(&ButtonManager::distSheep), "");
  EXPECT_EQ(helm->sp, 0);
}

}  // namespace
}  // namespace ballast
