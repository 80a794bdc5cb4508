/*
 * Synthesises ticks, a bell, a horn, a rustle, key strokes and a ratchet. Except for the horn,
 * which is computed sample by sample, each clip starts as silence and gathers decaying partials
 * and noise at sample offsets through mixAt. The final normalize sets the loudness, so the gains
 * inside a function matter only relative to one another. The horn and the key strokes are loops
 * that fall silent before their end and so need no cross-fade.
 */
#include <algorithm>
#include <cmath>

#include "platform/sdl_gl/audio/clip_generators.h"

namespace ballast::clips {

using namespace synth;
using Kind = Biquad::Kind;

Samples click() {
  Noise rng(41);
  Samples s = silence(0.07f);
  mixAt(s, 0, partial(2300, 1, 0.006f, 0.07f), 1, false);
  mixAt(s, 0, partial(700, 1, 0.01f, 0.07f), 0.3f, false);
  mixAt(s, 0, burst(rng, Biquad(Kind::Highpass, 3000), 0.0002f, 0.0015f, 0.02f), 0.6f, false);
  normalize(s, 0.7f);
  return s;
}

Samples telegraph() {
  // partials of a small bronze bell: ratio to the strike note, level, ring time
  struct Partial {
    float ratio, amp, decay;
  };
  // The ratio times kStrike gives the frequency: 0.5 is 590 Hz and 1.2 is 1416 Hz. The higher a
  // partial, the shorter it rings.
  constexpr Partial kBell[] = {{0.5f, 0.35f, 1.0f},  {1, 1, 0.9f},        {1.2f, 0.6f, 0.7f},
                               {1.5f, 0.45f, 0.6f},  {2, 0.5f, 0.45f},    {2.5f, 0.25f, 0.3f},
                               {2.67f, 0.2f, 0.28f}, {3, 0.15f, 0.22f},   {4.1f, 0.1f, 0.15f}};
  constexpr float kStrike = 1180;
  constexpr float kLength = 3.0f;
  Noise rng(42);
  Samples s = silence(kLength);
  mixAt(s, 0, burst(rng, Biquad(Kind::Lowpass, 600), 0.001f, 0.02f, 0.1f), 0.5f, false);  // the handle
  mixAt(s, 0, partial(140, 1, 0.03f, 0.15f), 0.5f, false);
  // Start time in seconds and level of each blow; the second lands on the first one's ringing and
  // adds to it.
  const float strikes[][2] = {{0.04f, 1.0f}, {0.32f, 0.85f}};
  for (const auto& [at, level] : strikes) {
    const int offset = frames(at);
    // Each partial lasts for what is left of the clip, 2.96 s for the first blow, so its closing
    // fade ends with the clip instead of being cut off.
    for (const Partial& p : kBell)
      mixAt(s, offset, partial(kStrike * p.ratio, p.amp, p.decay, kLength - at), level * 0.4f, false);
    mixAt(s, offset, burst(rng, Biquad(Kind::Highpass, 3000), 0.0002f, 0.001f, 0.01f), 0.3f * level, false);
  }
  normalize(s, 0.85f);
  return s;
}

Samples alarm() {
  constexpr float kLoop = 1.2f;
  constexpr float kHonk = 0.8f;
  constexpr int kHarmonics = 25;
  Samples s = silence(kLoop);
  Biquad horn(Kind::Bandpass, 900, 1);
  float phase = 0;
  for (size_t i = 0; i < static_cast<size_t>(frames(kHonk)); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The phase is summed step by step because the pitch moves, from 200 Hz toward 310 Hz;
    // multiplying the current pitch by t would bend it wrongly.
    phase += 2 * kPi * (310 - 110 * std::exp(-t / 0.08f)) / kRate;  // the horn's rising yawp
    float saw = 0;
    // Sines at 1/k level build up a sawtooth. The highest, 25 times 310 Hz, is 7750 Hz and stays
    // well below half the sample rate.
    for (int k = 1; k <= kHarmonics; ++k) saw += std::sin(k * phase) / k;
    // The smallest term wins: a 15 ms rise, a plateau at 1, then a fall over the last 80 ms. At
    // 0.76 s it is 0.5.
    const float env = std::min({1.0f, t / 0.015f, (kHonk - t) / 0.08f});
    // The envelope comes after tanh, so fading changes the level but not the amount of distortion.
    s[i] = std::tanh(2.5f * (0.4f * saw + 1.5f * horn.process(saw))) * env;
  }
  normalize(s, 0.5f);  // a square-ish horn is loud for its peak
  return s;
}

Samples paper() {
  constexpr float kLength = 0.8f;
  Noise rng(44);
  // Half a sine over 0.75 s; beyond that the sine turns negative and max holds the envelope at 0.
  auto sheet = [](float t) { return std::max(0.0f, std::sin(kPi * t / 0.75f)); };
  Samples s = silence(kLength);
  for (int k = 0; k < 70; ++k) {
    const float t = rng.range(0, 0.72f);
    const Samples crinkle = burst(rng, Biquad(Kind::Bandpass, rng.range(2000, 6000), 1.5f), 0.0005f,
                                  rng.range(0.001f, 0.006f), 0.03f);
    mixAt(s, frames(t), crinkle, rng.range(0.2f, 1.0f) * sheet(t), false);
  }
  Samples swish = sweptNoise(rng, Kind::Bandpass, 0.8f, kLength, [](float t) { return 900 + 1200 * t; });
  // Squaring narrows the swell: where sheet is 0.5 the swish is at 0.25.
  shape(swish, [&](float t) { return sheet(t) * sheet(t); });
  mixAt(s, 0, swish, 0.35f, false);
  normalize(s, 0.7f);
  return s;
}

Samples typing() {
  constexpr float kLoop = 0.8f;
  constexpr int kKeys = 8;  // one letter every 0.1 s, as the task text is typed
  Noise rng(45);
  Samples s = silence(kLoop);
  for (int k = 0; k < kKeys; ++k) {
    // The jitter only delays a key. The last one starts by 0.708 s and its longest layers take
    // 0.06 s, so it ends inside the loop.
    const int at = beat(kLoop, k, kKeys) + frames(rng.range(0, 0.008f));
    // One loudness shared by all three layers, so a key is hard or soft as a whole.
    const float a = rng.range(0.75f, 1.0f);
    mixAt(s, at, burst(rng, Biquad(Kind::Bandpass, 2500, 1.2f), 0.0003f, 0.005f, 0.04f), a, true);
    mixAt(s, at, partial(320, a, 0.012f, 0.06f), 0.6f, true);
    mixAt(s, at, burst(rng, Biquad(Kind::Lowpass, 900), 0.001f, 0.015f, 0.06f), 0.5f * a, true);
  }
  normalize(s, 0.7f);
  return s;
}

Samples ratchet() {
  // The gaps shrink from 0.12 s to 0.05 s, so the clicks speed up before the final clunk at kSeat.
  constexpr float kTeeth[] = {0, 0.12f, 0.22f, 0.3f, 0.36f, 0.41f};
  constexpr float kSeat = 0.5f;
  Noise rng(46);
  Samples s = silence(0.9f);
  for (float t : kTeeth) {
    mixAt(s, frames(t), burst(rng, Biquad(Kind::Bandpass, 3000, 2), 0.0003f, 0.003f, 0.03f), 0.6f, false);
    mixAt(s, frames(t), partial(1800, 1, 0.008f, 0.05f), 0.4f, false);
  }
  mixAt(s, frames(kSeat), partial(160, 1, 0.06f, 0.35f), 1, false);
  mixAt(s, frames(kSeat), burst(rng, Biquad(Kind::Lowpass, 800), 0.001f, 0.05f, 0.3f), 0.8f, false);
  // At 0.4 s this is the longest layer of the clunk and ends exactly with the 0.9 s clip; a longer
  // one would be cut by mixAt.
  mixAt(s, frames(kSeat), partial(950, 1, 0.15f, 0.4f), 0.4f, false);
  normalize(s, 0.8f);
  return s;
}

}  // namespace ballast::clips
