/*
 * Runs a gun mount standing exactly on the boat it aims at, where the offset between them has no
 * direction. The fixture gives the mount its sight and sets the static state that names the target
 * and marks it surfaced and seen.
 */
#include "enemy/gun_enemy_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boat/button_manager.h"
#include "maps/cam_move.h"
#include "platform/scene.h"

namespace ballast {
namespace {

constexpr float kFrame = 1.0f / 60;

// A bare mount with its sight, and a boat object the guns aim at, surfaced and known to the camera.
class GunMountTest : public ::testing::Test {
 protected:
  GunMountTest() {
    GameObject& sight = scene.create("rayObj", &mount);
    gun.rayObj = &sight;
    ButtonManager::transformIgrok = &boat.transform();
    ButtonManager::upPlayer = true;
    CamMove::premPlayer = true;
  }
  ~GunMountTest() override {
    // The boat dies with the scene, so the static pointer to its transform must not outlive the
    // fixture.
    ButtonManager::transformIgrok = nullptr;
    ButtonManager::upPlayer = false;
    CamMove::premPlayer = false;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) scene.frame(kFrame);
  }

  Scene scene;
  GameObject& boat = scene.create("player");
  GameObject& mount = scene.create("gunEnemyPref");
  GunEnemyScript& gun = mount.add<GunEnemyScript>();
};

TEST_F(GunMountTest, AMountRightAtTheBoatNeitherTurnsNorTakesADirection) {
  const Vec3 at(5, 471, 5);
  boat.transform().setPosition(at);
  mount.transform().setPosition(at);
  mount.transform().setEulerAngles(Vec3(0, 30, 0));
  run(30);
  EXPECT_EQ(gun.distPlayer, 0);
  // Normalising a zero offset would divide by zero and give NaN, which could then spread into the
  // mount's rotation.
  EXPECT_FALSE(std::isnan(gun.playerDirection.x));
  EXPECT_EQ(gun.playerDirection, Vec3(0.0f));
  EXPECT_NEAR(mount.transform().eulerAngles().y, 30, 1e-3f);
}

}  // namespace
}  // namespace ballast
