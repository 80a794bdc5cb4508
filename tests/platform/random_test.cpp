/*
 * Exercises RandomSource through its seed and its two range overloads, one for reals and one for
 * integers. The sequence must depend on the seed alone, reals may land on both bounds, and
 * integers stop one short of the upper bound. Bounds that are equal or reversed are legal input
 * too.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace ballast {
namespace {

// Draws n reals from [a, b] and n integers from [a, b).
std::vector<float> draws(RandomSource& r, int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(r.range(-3.0f, 7.5f));
    out.push_back(static_cast<float>(r.range(0, 1000)));
  }
  return out;
}

TEST(RandomSource, SeededSequenceIsReproducible) {
  RandomSource a(42), b(42), c(43);
  const std::vector<float> first = draws(a, 200);
  EXPECT_EQ(first, draws(b, 200));
  EXPECT_NE(first, draws(c, 200));
  a.seed(42);
  EXPECT_EQ(draws(a, 200), first) << "seeding again starts the sequence over";
}

TEST(RandomSource, RealsStayWithinTheirRange) {
  struct Case {
    float a, b;
  };
  RandomSource r(7);
  for (Case c : {Case{0, 1}, Case{-0.9f, 0.3f}, Case{470, 480}, Case{-1000, 1000}, Case{2, 2}, Case{5, -5}}) {
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    // Each extreme starts at the opposite end, so the first draw replaces both.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 20000; ++i) {
      const float v = r.range(c.a, c.b);
      ASSERT_GE(v, lo) << c.a << ".." << c.b;
      ASSERT_LE(v, hi) << c.a << ".." << c.b;
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    // For -1000..1000 the lowest draw must reach -980 or less; for 2..2 the margin is zero.
    EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f) << "the draws spread over the range";
    EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
  }
}

TEST(RandomSource, RealsReachBothEndsExactly) {
  // Seeds found by search whose n-th draw is the top (bottom) step of the real mapping.
  struct Case {
    unsigned seed;
    int draw;
    bool top;
  };
  for (Case c : {Case{2250146, 3, true}, Case{1495793, 11, false}}) {
    for (auto [a, b] : {std::pair{0.0f, 1.0f}, std::pair{-0.9f, 0.3f}, std::pair{-406.399f, 981.6418f}}) {
      RandomSource r(c.seed);
      float v = 0;
      // Only the last draw is kept: a count of 3 checks the third. The same draw must hit the end
      // whatever the bounds are.
      for (int i = 0; i < c.draw; ++i) v = r.range(a, b);
      EXPECT_EQ(v, c.top ? b : a) << a << ".." << b;
    }
  }
}

TEST(RandomSource, IntegersCoverTheRangeWithoutTheUpperBound) {
  struct Case {
    int a, b;
  };
  RandomSource r(11);
  for (Case c : {Case{0, 3}, Case{-2, 2}, Case{1, 2}, Case{10, 16}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[r.range(c.a, c.b)];
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << c.a << ".." << c.b;
    EXPECT_EQ(seen.begin()->first, c.a);
    EXPECT_EQ(seen.rbegin()->first, c.b - 1);
  }
  // An empty or reversed integer range gives back its first bound.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 4), 5);
}

}  // namespace
}  // namespace ballast
