#include <gtest/gtest.h>

#include <array>

#include "boat/button_manager.h"
#include "platform/scene.h"

namespace ballast {
namespace {

// Many seeded hits fall on hull, helm and engine in the eight ways of the spread table, one in eight each.
TEST(HullDamage, HitsSpreadOverTheStrengthsAsTheTableSays) {
  Scene scene;
  scene.random().seed(11);
  ButtonManager& helm = scene.create("scrObj").add<ButtonManager>();
  constexpr float kFull = 1e5f;
  ButtonManager::healt = ButtonManager::helm = ButtonManager::motor = kFull;
  ButtonManager::aliveBoat = true;
  constexpr int kHits = 16000;
  // Which strengths a hit took something from: bit 0 hull, 1 helm, 2 engine.
  std::array<int, 8> byPattern{};
  for (int i = 0; i < kHits; ++i) {
    ButtonManager::curHealt = ButtonManager::curHelm = ButtonManager::curMotor = kFull;
    const float hull = kFull, steer = kFull, engine = kFull;
    ButtonManager::demageBoat = 64;
    helm.sizeHealt();
    const int pattern = (ButtonManager::curHealt < hull ? 1 : 0) | (ButtonManager::curHelm < steer ? 2 : 0) |
                        (ButtonManager::curMotor < engine ? 4 : 0);
    ++byPattern[static_cast<size_t>(pattern)];
  }
  // Hull alone, hull and helm, hull and engine, helm and engine, all three, engine alone, helm alone, nothing.
  for (int pattern : {1, 3, 5, 6, 7, 4, 2, 0}) {
    EXPECT_NEAR(byPattern[static_cast<size_t>(pattern)], kHits / 8, kHits / 8 / 10) << "pattern " << pattern;
  }
  ButtonManager::aliveBoat = false;
}

}  // namespace
}  // namespace ballast
