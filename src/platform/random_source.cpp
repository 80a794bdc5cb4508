#include "platform/random_source.h"

#include <cmath>

namespace ballast {

namespace {
// 24 random bits give every float step from 0 to 1 with both ends reachable.
constexpr uint64_t kRealSteps = (1u << 24);
}

float RandomSource::range(float a, float b) {
  const uint64_t n = engine_() % (kRealSteps + 1);
  const float t = static_cast<float>(n) / static_cast<float>(kRealSteps);
  return std::lerp(a, b, t);  // exact at both ends, where a + (b - a) * t can step past b
}

int RandomSource::range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(engine_() % span));
}

}  // namespace ballast
