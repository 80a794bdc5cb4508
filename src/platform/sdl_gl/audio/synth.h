#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ballast::synth {

// Sample rate of every clip and of the mix.
constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

// Mono samples in -1..1 at kRate.
using Samples = std::vector<float>;

// A repeatable white-noise source, so every run builds the same clips.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  // The next white sample in -1..1.
  float next();
  // A real from a to b.
  float range(float a, float b);

 private:
  uint32_t state_;
};

// A second-order filter (lowpass, highpass or bandpass) that can be retuned sample by sample.
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };
  Biquad(Kind kind, float freq, float q = 0.7071f) : kind_(kind) { tune(freq, q); }
  // Moves the corner (or centre) frequency; keeps the filter's memory.
  void tune(float freq, float q = 0.7071f);
  float process(float x);

 private:
  Kind kind_;
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Scales the clip so its loudest sample is `peak`.
void normalize(Samples& s, float peak);
// Silence of the given length.
Samples silence(float seconds);
// Number of samples in a span of seconds.
int frames(float seconds);
// Adds an event into a clip at a sample offset; a looping clip wraps the event's tail to its start.
void mixAt(Samples& dst, int at, const Samples& event, float gain, bool wrap);
// Trims a clip to `seconds` and cross-fades the cut-off tail into its head, so it loops without a seam.
void closeLoop(Samples& s, float seconds, float fadeSeconds);
// Removes any offset from zero.
void removeDc(Samples& s);
// A decaying sine partial with a short attack, as struck metal rings.
Samples partial(float freq, float amp, float decaySeconds, float seconds);
// Filtered noise shaped by an exponential decay after a short attack, loudest sample 1.
Samples burst(Noise& rng, Biquad filter, float attackSeconds, float decaySeconds, float seconds);
// Steady filtered noise, loudest sample 1.
Samples filteredNoise(Noise& rng, Biquad filter, float seconds);
// Steady filtered noise of `seconds` that loops without a seam, loudest sample 1.
Samples loopedNoise(Noise& rng, Biquad filter, float seconds);
// Where the k-th of `count` evenly spaced events falls in a loop, in samples.
int beat(float loopSeconds, int k, int count);
// Noise through a filter whose frequency follows centreAt(t), loudest sample 1.
template <class F>
Samples sweptNoise(Noise& rng, Biquad::Kind kind, float q, float seconds, F centreAt) {
  Samples s = silence(seconds);
  Biquad filter(kind, centreAt(0.0f), q);
  for (size_t i = 0; i < s.size(); ++i) {
    if (i % 32 == 0) filter.tune(centreAt(static_cast<float>(i) / kRate), q);
    s[i] = filter.process(rng.next());
  }
  normalize(s, 1);
  return s;
}
// Multiplies every sample by env(t).
template <class F>
void shape(Samples& s, F env) {
  for (size_t i = 0; i < s.size(); ++i) s[i] *= env(static_cast<float>(i) / kRate);
}
// Fades the last `seconds` of a clip to silence, so a clip that does not loop ends without a click.
void fadeOut(Samples& s, float seconds);
// A rising sine chirp with a fast decay: one bubble.
Samples bubble(float freq, float decaySeconds);

}  // namespace ballast::synth
