/*
 * Synthesises four water clips from seeded noise and bubbles. Three of them are loops: their noise
 * beds are cross-faded to join end to start, their events are mixed with wrap on, and removeDc
 * runs before normalize. The splash plays once, so its events are mixed without wrap. Each
 * function seeds its own Noise and draws from it in sequence, so adding or moving a draw changes
 * all the later ones in that clip.
 */
#include <algorithm>
#include <cmath>

#include "platform/sdl_gl/audio/clip_generators.h"

namespace ballast::clips {

using namespace synth;
using Kind = Biquad::Kind;

namespace {
constexpr float kSeam = 0.5f;  // cross-fade of the swept wind at its loop point
}  // namespace

Samples diveUp() {
  constexpr float kLoop = 6.0f;
  Noise rng(31);
  // swells of two and three cycles a loop
  auto swell = [](float t) {
    // Whole cycles per loop make the value at 6 s equal the value at 0 s. The two sines add up to
    // at most 0.45 either way, so the gain stays between 0.1 and 1.
    return 0.55f + 0.25f * std::sin(2 * kPi * 2 * t / kLoop + 0.3f) + 0.2f * std::sin(2 * kPi * 3 * t / kLoop + 1.7f);
  };
  const Samples waves = loopedNoise(rng, Biquad(Kind::Lowpass, 500), kLoop);
  const Samples wash = loopedNoise(rng, Biquad(Kind::Bandpass, 2200, 0.5f), kLoop);
  // Made 6.5 s long because closeLoop needs the half second past kLoop to fade into the head. The
  // centre runs from 350 to 850 Hz with a period of one loop, so tail and head meet at the same
  // tuning.
  Samples wind = sweptNoise(rng, Kind::Bandpass, 1.5f, kLoop + kSeam,
                            [](float t) { return 600 + 250 * std::sin(2 * kPi * t / kLoop); });
  closeLoop(wind, kLoop, kSeam);
  Samples s = silence(kLoop);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // 0.55 is the middle of swell, so the wash is heard only on the upper half: a swell of 0.9
    // gives 0.35, one of 0.4 gives 0.
    const float crest = std::max(0.0f, swell(t) - 0.55f);
    const float gust = 0.6f + 0.4f * std::sin(2 * kPi * t / kLoop + 0.9f);
    s[i] = 0.8f * waves[i] * swell(t) + 0.8f * wash[i] * crest + 0.25f * wind[i] * gust;
  }
  // The offset goes first; taking it out after normalize would shift the peak away from 0.8.
  removeDc(s);
  normalize(s, 0.8f);
  return s;
}

Samples diveDown() {
  constexpr float kLoop = 6.0f;
  Noise rng(32);
  const Samples rumble = loopedNoise(rng, Biquad(Kind::Lowpass, 90, 0.9f), kLoop);
  const Samples murmur = loopedNoise(rng, Biquad(Kind::Lowpass, 400), kLoop);
  Samples s = silence(kLoop);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    s[i] = rumble[i] * (0.8f + 0.2f * std::sin(2 * kPi * 2 * t / kLoop)) + 0.15f * murmur[i];
  }
  for (int cluster = 0; cluster < 8; ++cluster) {
    const float at = rng.range(0, kLoop);
    const int count = static_cast<int>(rng.range(3, 10));
    for (int k = 0; k < count; ++k) {
      const Samples b = bubble(rng.range(350, 1400), rng.range(0.008f, 0.025f));
      // A cluster at 5.9 s can place a bubble at 6.1 s; wrap mixes it in at 0.1 s.
      mixAt(s, frames(at + rng.range(0, 0.3f)), b, rng.range(0.1f, 0.3f), true);
    }
  }
  removeDc(s);
  normalize(s, 0.75f);
  return s;
}

Samples splash() {
  Noise rng(33);
  Samples s = silence(1.4f);
  // The cutoff drops from 7600 Hz toward 600 Hz and passes about 3175 Hz after 0.12 s.
  Samples impact = sweptNoise(rng, Kind::Lowpass, 0.7f, 1.4f, [](float t) { return 600 + 7000 * std::exp(-t / 0.12f); });
  shape(impact, [](float t) { return std::min(1.0f, t / 0.004f) * std::exp(-t / 0.18f); });
  mixAt(s, 0, impact, 1.0f, false);
  mixAt(s, 0, burst(rng, Biquad(Kind::Lowpass, 500), 0.01f, 0.3f, 1.4f), 0.6f, false);
  for (int k = 0; k < 30; ++k) {
    const float t = rng.range(0.1f, 1.2f);
    const Samples drop = bubble(rng.range(600, 2500), rng.range(0.004f, 0.012f));
    // Later drops are quieter: one at 1 s keeps about 0.14 of its drawn gain.
    mixAt(s, frames(t), drop, rng.range(0.05f, 0.2f) * std::exp(-t / 0.5f), false);
  }
  normalize(s, 0.85f);
  return s;
}

Samples harbour() {
  constexpr float kLoop = 8.0f;
  Noise rng(34);
  const Samples lap = loopedNoise(rng, Biquad(Kind::Lowpass, 700), kLoop);
  const Samples wind = loopedNoise(rng, Biquad(Kind::Bandpass, 450, 0.7f), kLoop);
  // the water slaps the quay at uneven intervals
  Samples slaps = silence(kLoop);
  for (int k = 0; k < 9; ++k) {
    const float width = rng.range(0.6f, 1.2f);
    // One raised-cosine hump, 0 at its start and 1 in the middle, so the gain it drives swells
    // without a step.
    Samples bump = silence(width);
    for (size_t i = 0; i < bump.size(); ++i)
      bump[i] = 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(i) / static_cast<float>(bump.size()));
    mixAt(slaps, frames(rng.range(0, kLoop)), bump, rng.range(0.5f, 1.0f), true);
  }
  Samples s = silence(kLoop);
  for (size_t i = 0; i < s.size(); ++i) s[i] = lap[i] * (0.2f + slaps[i]) + 0.2f * wind[i];
  for (int creak = 0; creak < 2; ++creak) {
    float t = rng.range(0, kLoop);
    for (int k = 0; k < 20; ++k) {
      mixAt(s, frames(t), partial(900, 1, 0.002f, 0.01f), 0.12f, true);
      // The gap grows from 1/40 s to 1/21 s over the 20 ticks, about 0.68 s in all; wrap takes
      // those that run past 8 s.
      t += 1.0f / (40 - k);  // the creak slows as the rope takes up
    }
  }
  removeDc(s);
  normalize(s, 0.75f);
  return s;
}

}  // namespace ballast::clips
