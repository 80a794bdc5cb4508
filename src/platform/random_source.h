#pragma once

#include <cstdint>
#include <random>

namespace ballast {

// A seedable random source; reals include both ends, integers exclude the upper bound.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  // A real from a to b, both ends included.
  float range(float a, float b);
  // An integer from a to b - 1 (b > a); returns a when b <= a.
  int range(int a, int b);
  // A real from 0 to 1 inclusive.
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace ballast
