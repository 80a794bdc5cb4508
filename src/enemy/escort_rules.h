#pragma once

#include <array>

#include "platform/world_math.h"

namespace ballast {

// Where a warship's gun mounts stand in its own frame; unused places stay at the origin.
using MountPlaces = std::array<Vec3, 8>;

// What each escort class sets differently in its hunt for the boat.
struct EscortRules {
  float delay;                 // seconds after creation before it moves
  float maxSpeedSheep;         // speed cap while hunting (the warships: always)
  float distWiew;              // sight range for a surfaced boat
  float minRotate, maxRotate;  // the range the turning power is redrawn from
  float distBomb;              // charges go only while the boat is nearer than this
  float delayBomb;             // seconds between attacks
  int numGun;                  // gun mounts fitted when created
  MountPlaces mounts;          // gun1 .. gun8
};

// The minesweeper, the destroyer and the cruiser.
inline constexpr EscortRules kMinesweeperHunt{.delay = 25, .maxSpeedSheep = 0.84f, .distWiew = 350, .minRotate = 8,
                                              .maxRotate = 20, .distBomb = 17, .delayBomb = 7, .numGun = 0,
                                              .mounts = {}};
inline constexpr EscortRules kDestroyerHunt{
    .delay = 3, .maxSpeedSheep = 1.61f, .distWiew = 390, .minRotate = 1300, .maxRotate = 4900, .distBomb = 30,
    .delayBomb = 8, .numGun = 3,
    .mounts = {Vec3(0, 2.506f, 9.91f), Vec3(-1.97f, 2.65f, -8.28f), Vec3(1.97f, 2.65f, -8.28f)}};
inline constexpr EscortRules kCruiserHunt{
    .delay = 3, .maxSpeedSheep = 1.89f, .distWiew = 350, .minRotate = 1300, .maxRotate = 4900, .distBomb = 30,
    .delayBomb = 8, .numGun = 8,
    .mounts = {Vec3(0.351f, 0.033f, 5.81f), Vec3(-0.351f, 0.033f, 5.81f), Vec3(-0.719f, -0.422f, 2.771f),
               Vec3(-0.776f, -0.42f, -0.062f), Vec3(0.719f, -0.422f, 2.771f), Vec3(0.776f, -0.42f, -0.062f),
               Vec3(0, -0.281f, -6.604f), Vec3(0, -0.438f, -8.256f)}};

}  // namespace ballast
