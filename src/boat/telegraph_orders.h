#pragma once

#include <array>

namespace ballast {

// One engine order of the telegraph: what it asks of the engine, where the dial turns, how it drains the battery.
struct TelegraphOrder {
  float engine;           // ButtonManager.forceMotorCurrent
  float dial;             // the dial's angle, degrees
  float drain;            // ButtonManager.kAkom
  const char* operation;  // the helm operation that gives the order (buttons and keys)
};

// The telegraph from full astern to full ahead; keys 1..6 give them in this order.
inline constexpr std::array<TelegraphOrder, 6> kTelegraphOrders{{{-0.75f, 107, 0.8f, "fullAstern"},
                                                                 {-0.35f, 46, 0.4f, "halfAstern"},
                                                                 {0, 0, 0.01f, "stopMove"},
                                                                 {0.25f, -35, 0.3f, "slow"},
                                                                 {0.5f, -75, 0.5f, "half"},
                                                                 {1, -120, 1, "full"}}};
// Positions of the orders in kTelegraphOrders.
enum TelegraphStep { kFullAsternStep, kHalfAsternStep, kStopStep, kSlowStep, kHalfStep, kFullStep };

}  // namespace ballast
