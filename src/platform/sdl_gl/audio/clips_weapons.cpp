/*
 * Synthesises gunfire, a blast, a metallic impact and a launch by layering filtered noise over low
 * sine thumps. Sharp highpass bursts give the onset, lowpass noise the body, and slower layers the
 * tail. Everything is added into one buffer and scaled once at the end, so changing one layer's
 * gain also shifts how loud the others come out. Only the repeating gun is a loop.
 */
#include <cmath>

#include "platform/sdl_gl/audio/clip_generators.h"

namespace ballast::clips {

using namespace synth;
using Kind = Biquad::Kind;

Samples gun() {
  Noise rng(21);
  Samples s = silence(1.6f);
  mixAt(s, 0, burst(rng, Biquad(Kind::Highpass, 2500), 0.0005f, 0.006f, 0.05f), 0.9f, false);
  mixAt(s, 0, burst(rng, Biquad(Kind::Lowpass, 700), 0.002f, 0.12f, 0.8f), 1.0f, false);
  mixAt(s, 0, partial(65, 1, 0.09f, 0.5f), 0.9f, false);
  // Starts 50 ms late and rises over 80 ms, so it follows the crack instead of blurring it. It
  // ends at 1.55 s, inside the clip.
  mixAt(s, frames(0.05f), burst(rng, Biquad(Kind::Lowpass, 250), 0.08f, 0.45f, 1.5f), 0.45f, false);
  normalize(s, 0.95f);
  return s;
}

Samples mashGun() {
  constexpr float kLoop = 0.6f;
  constexpr int kRounds = 6;
  Noise rng(22);
  Samples s = silence(kLoop);
  for (int k = 0; k < kRounds; ++k) {
    // Rounds are 0.1 s apart, each up to 4 ms late. The last can start at 0.504 s and its longest
    // layers take 0.09 s; lengthening them past the 0.6 s loop would make wrap carry them into the
    // first round.
    const int at = beat(kLoop, k, kRounds) + frames(rng.range(0, 0.004f));
    const float a = rng.range(0.85f, 1.0f);
    mixAt(s, at, burst(rng, Biquad(Kind::Highpass, 3000), 0.0003f, 0.004f, 0.03f), 0.8f * a, true);
    mixAt(s, at, burst(rng, Biquad(Kind::Lowpass, 1500), 0.001f, 0.025f, 0.09f), 0.8f * a, true);
    mixAt(s, at, partial(110, a, 0.02f, 0.09f), 0.6f, true);
    mixAt(s, at + frames(0.035f), burst(rng, Biquad(Kind::Bandpass, 3500, 3), 0.0003f, 0.003f, 0.02f), 0.25f, true);
  }
  normalize(s, 0.9f);
  return s;
}

Samples explosion() {
  Noise rng(23);
  Samples s = silence(3.5f);
  Samples roar = sweptNoise(rng, Kind::Lowpass, 0.8f, 3.5f, [](float t) { return 150 + 4000 * std::exp(-t / 0.25f); });
  shape(roar, [](float t) { return std::min(1.0f, t / 0.003f) * std::exp(-t / 0.7f); });
  mixAt(s, 0, roar, 1.0f, false);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Summing the phase keeps the sine continuous while the pitch falls from 60 Hz toward 32 Hz,
    // about 42 Hz at 0.4 s.
    phase += 2 * kPi * (32 + 28 * std::exp(-t / 0.4f)) / kRate;
    s[i] += 0.9f * std::min(1.0f, t / 0.005f) * std::exp(-t / 0.5f) * std::sin(phase);
  }
  for (int k = 0; k < 40; ++k) {
    const float t = rng.range(0.02f, 1.2f);
    const Samples crack = burst(rng, Biquad(Kind::Highpass, 1500), 0.0005f, 0.004f, 0.03f);
    mixAt(s, frames(t), crack, rng.range(0.2f, 0.5f) * std::exp(-t / 0.5f), false);
  }
  // Rises over 0.1 s and decays more slowly than the roar, so it carries the end of the clip.
  Samples rumble = filteredNoise(rng, Biquad(Kind::Lowpass, 90), 3.5f);
  shape(rumble, [](float t) { return std::min(1.0f, t / 0.1f) * std::exp(-t / 1.3f); });
  mixAt(s, 0, rumble, 0.6f, false);
  normalize(s, 0.95f);
  return s;
}

Samples hit() {
  // The three tables are read with the same index and must keep the same length. The ratios are
  // not whole numbers, which makes the ring metallic rather than a musical tone.
  constexpr float kRatios[] = {1, 1.52f, 2.24f, 2.87f, 3.61f};
  constexpr float kAmps[] = {1, 0.7f, 0.5f, 0.35f, 0.25f};
  constexpr float kDecays[] = {0.12f, 0.09f, 0.07f, 0.05f, 0.04f};
  Noise rng(24);
  Samples s = silence(0.6f);
  const float f0 = 1650 * rng.range(0.95f, 1.05f);
  for (int k = 0; k < 5; ++k) mixAt(s, 0, partial(f0 * kRatios[k], kAmps[k], kDecays[k], 0.6f), 0.5f, false);
  mixAt(s, 0, burst(rng, Biquad(Kind::Highpass, 4000), 0.0002f, 0.002f, 0.02f), 0.8f, false);
  mixAt(s, 0, partial(240, 1, 0.06f, 0.4f), 0.5f, false);
  normalize(s, 0.85f);
  return s;
}

Samples torpedo() {
  Noise rng(25);
  Samples s = silence(2.8f);
  mixAt(s, 0, partial(55, 1, 0.12f, 0.7f), 0.9f, false);
  mixAt(s, 0, burst(rng, Biquad(Kind::Lowpass, 400), 0.002f, 0.1f, 0.5f), 0.7f, false);
  Samples hiss = filteredNoise(rng, Biquad(Kind::Bandpass, 2500, 0.6f), 2.8f);
  // Holds level until 0.6 s, then decays; the exponent is 0 at that moment, so the two pieces meet
  // without a jump.
  shape(hiss, [](float t) { return std::min(1.0f, t / 0.08f) * (t < 0.6f ? 1 : std::exp(-(t - 0.6f) / 0.5f)); });
  mixAt(s, 0, hiss, 0.6f, false);
  Samples gurgle = filteredNoise(rng, Biquad(Kind::Lowpass, 350), 2.8f);
  shape(gurgle, [](float t) {
    // Stays between 0 and 1. The inner sine sways the 9 Hz wobble between about 4.4 and 13.6 Hz,
    // so it does not sound regular.
    const float wobble = 0.5f + 0.5f * std::sin(2 * kPi * 9 * t + 2 * std::sin(2 * kPi * 2.3f * t));
    return wobble * std::min(1.0f, t / 0.3f) * std::exp(-t / 1.0f);
  });
  mixAt(s, 0, gurgle, 0.5f, false);
  // The latest bubble starts at 2.2 s and lasts at most 0.15 s, so none is cut off.
  for (int k = 0; k < 25; ++k)
    mixAt(s, frames(rng.range(0.3f, 2.2f)), bubble(rng.range(300, 900), rng.range(0.01f, 0.03f)), 0.25f, false);
  normalize(s, 0.85f);
  return s;
}

}  // namespace ballast::clips
