#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/prefs_store.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "scene/build_scene.h"

// The game's own scene, built on a fresh in-memory store for a screen of a given size.
namespace ballast::testing {

class GameScene {
 public:
  GameScene(int width, int height) {
    static const bool registered = (registerGame(Registry::instance()), true);
    (void)registered;
    Registry::instance().resetStatics();
    scene.setPrefs(&store);
    scene.screen().width = width;
    scene.screen().height = height;
    std::string error;
    built = buildScene(scene, error);
    EXPECT_TRUE(built) << error;
  }
  // Runs frames of a sixtieth of a second for about that many seconds of real time.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) scene.frame(1.0f / 60);
  }

  PrefStore store{":memory:"};
  Scene scene;
  bool built = false;
};

}  // namespace ballast::testing
