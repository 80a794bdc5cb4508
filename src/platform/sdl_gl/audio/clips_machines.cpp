/*
 * Builds three looping machine sounds, each from its own seeded noise source. Two lay struck
 * partials and noise bursts on evenly spaced beats and add a continuous layer; the third sums
 * harmonics sample by sample. Steady tones and swells complete whole cycles within the loop, so a
 * changed length or frequency must keep that or the seam jumps.
 */
#include <cmath>

#include "platform/sdl_gl/audio/clip_generators.h"

namespace ballast::clips {

using namespace synth;
using Kind = Biquad::Kind;

Samples engine() {
  constexpr float kLoop = 1.0f;
  constexpr int kFirings = 25;  // whole cycles per loop keep the seam closed
  Noise rng(11);
  Samples s = silence(kLoop);
  for (int k = 0; k < kFirings; ++k) {
    const int at = beat(kLoop, k, kFirings);
    // One draw scales all three layers of a firing, so they get louder and softer together.
    const float a = rng.range(0.8f, 1.0f);
    mixAt(s, at, partial(170, a, 0.012f, 0.08f), 1, true);
    mixAt(s, at, partial(620 * rng.range(0.97f, 1.03f), a, 0.006f, 0.04f), 0.35f, true);
    mixAt(s, at, burst(rng, Biquad(Kind::Bandpass, 1800, 1.2f), 0.001f, 0.004f, 0.03f), 0.25f * a, true);
  }
  const Samples bed = loopedNoise(rng, Biquad(Kind::Bandpass, 700, 0.8f), kLoop);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Indexing bed by s relies on both being made with the same kLoop.
    s[i] += 0.12f * std::sin(2 * kPi * 100 * t) + 0.06f * std::sin(2 * kPi * 200 * t) +
            0.025f * std::sin(2 * kPi * 950 * t) + 0.08f * bed[i];
  }
  removeDc(s);
  normalize(s, 0.8f);
  return s;
}

Samples shipEngine() {
  constexpr float kLoop = 2.0f;
  constexpr int kStrokes = 8;
  Noise rng(12);
  Samples s = silence(kLoop);
  for (int k = 0; k < kStrokes; ++k) {
    const int at = beat(kLoop, k, kStrokes);
    const float a = (k % 2 ? 0.75f : 1.0f) * rng.range(0.9f, 1.0f);  // a double-acting cylinder
    mixAt(s, at, burst(rng, Biquad(Kind::Lowpass, 900), 0.01f, 0.06f, 0.25f), 0.6f * a, true);
    mixAt(s, at, partial(48, a, 0.07f, 0.3f), 0.9f, true);
  }
  const Samples churn = loopedNoise(rng, Biquad(Kind::Lowpass, 250), kLoop);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The gain swings between 0.4 and 1.0 at 4 Hz: eight swells in two seconds, one per stroke.
    s[i] += 0.3f * churn[i] * (0.7f + 0.3f * std::sin(2 * kPi * 4 * t));
  }
  removeDc(s);
  normalize(s, 0.8f);
  return s;
}

Samples aircraft() {
  constexpr float kLoop = 1.0f;
  constexpr int kHarmonics = 30;
  Noise rng(13);
  float phases[kHarmonics];
  // Random phases keep the harmonics from lining up into a sawtooth's sharp edge.
  for (float& p : phases) p = rng.range(0, 2 * kPi);
  const Samples air = loopedNoise(rng, Biquad(Kind::Bandpass, 1200, 0.7f), kLoop);
  Samples s = silence(kLoop);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float buzz = 0;
    // Harmonics run from 90 to 2700 Hz, each weakened by its number.
    for (int k = 1; k <= kHarmonics; ++k) buzz += std::sin(2 * kPi * 90 * k * t + phases[k - 1]) / k;
    const float blades = 0.7f + 0.3f * std::sin(2 * kPi * 18 * t);
    s[i] = 0.5f * buzz * blades + 0.2f * air[i] * blades;
  }
  normalize(s, 0.6f);
  return s;
}

}  // namespace ballast::clips
