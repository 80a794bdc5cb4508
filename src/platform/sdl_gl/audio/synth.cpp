/*
 * Turns noise and sines into sample buffers and joins them into clips. Noise runs through a
 * Biquad, gets an envelope and is scaled to a known peak, after which mixAt adds it to a clip at a
 * chosen gain. Noise is passed by reference, so each call continues the same sequence; filters are
 * passed by value, so each call works on its own copy of the filter memory. Lengths come in as
 * seconds and become sample counts in frames.
 */
#include "platform/sdl_gl/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace ballast::synth {

namespace {
// Every event ends on silence, even one cut short of its natural decay.
constexpr float kEventFade = 0.003f;
// Cross-fade of a noise bed at its loop point: long enough to hide the join.
constexpr float kLoopSeam = 0.3f;
}  // namespace

// A xorshift step: a state of 0 would stay 0 for good, which is why the constructor replaces a
// seed of 0. Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

// Brings -1..1 to 0..1 first: a draw of 0 in range(3, 10) gives 6.5.
float Noise::range(float a, float b) { return a + (b - a) * (next() * 0.5f + 0.5f); }

void Biquad::tune(float freq, float q) {
  // The clamp, 10 Hz to 19845 Hz, keeps w strictly between 0 and pi, so a sweep that goes too far
  // cannot push the filter past half the sample rate.
  const float w = 2 * kPi * std::clamp(freq, 10.0f, kRate * 0.45f) / kRate;
  const float cw = std::cos(w);
  const float alpha = std::sin(w) / (2 * q);
  const float a0 = 1 + alpha;
  switch (kind_) {
    case Kind::Lowpass:
      b0_ = (1 - cw) / 2;
      b1_ = 1 - cw;
      b2_ = b0_;
      break;
    case Kind::Highpass:
      b0_ = (1 + cw) / 2;
      b1_ = -(1 + cw);
      b2_ = b0_;
      break;
    case Kind::Bandpass:
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 here spares process a division per sample; x1_ to y2_ are left alone, so
  // retuning in mid-stream does not restart the filter.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2 * cw / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first; the other way round, x2_ would receive the new sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

int frames(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Samples silence(float seconds) { return Samples(static_cast<size_t>(frames(seconds)), 0.0f); }

void mixAt(Samples& dst, int at, const Samples& event, float gain, bool wrap) {
  const int n = static_cast<int>(dst.size());
  for (size_t i = 0; i < event.size(); ++i) {
    int j = at + static_cast<int>(i);
    // Wrap takes the offset modulo the clip, so dst must not be empty. A negative position stays
    // negative and is skipped below.
    if (wrap) j %= n;
    if (j < 0 || j >= n) continue;
    dst[static_cast<size_t>(j)] += event[i] * gain;
  }
}

// Needs at least `seconds` of samples, since the spare length is an unsigned difference. The first
// output sample is s[n], the natural successor of s[n - 1], so the loop point is continuous; the
// head then fades back to its own samples. With no spare samples the clip is only trimmed.
void closeLoop(Samples& s, float seconds, float fadeSeconds) {
  const size_t n = static_cast<size_t>(frames(seconds));
  const size_t fade = std::min(static_cast<size_t>(frames(fadeSeconds)), s.size() - n);
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    s[i] = s[i] * w + s[n + i] * (1 - w);
  }
  s.resize(n);
}

void removeDc(Samples& s) {
  double sum = 0;
  for (float x : s) sum += x;
  // An empty clip divides by 1 instead of 0.
  const float mean = static_cast<float>(sum / static_cast<double>(std::max<size_t>(s.size(), 1)));
  for (float& x : s) x -= mean;
}

void normalize(Samples& s, float peak) {
  float top = 0;
  for (float x : s) top = std::max(top, std::abs(x));
  // A silent clip stays as it is, which avoids dividing by zero.
  if (top <= 0) return;
  for (float& x : s) x *= peak / top;
}

Samples partial(float freq, float amp, float decaySeconds, float seconds) {
  Samples s = silence(seconds);
  const float attack = 0.002f * kRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float rise = std::min(1.0f, static_cast<float>(i) / attack);
    s[i] = amp * rise * std::exp(-t / decaySeconds) * std::sin(2 * kPi * freq * t);
  }
  fadeOut(s, kEventFade);
  return s;
}

Samples burst(Noise& rng, Biquad filter, float attackSeconds, float decaySeconds, float seconds) {
  Samples s = silence(seconds);
  // At least one sample, so the rise below never divides by zero.
  const float attack = std::max(1.0f, attackSeconds * kRate);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float rise = std::min(1.0f, static_cast<float>(i) / attack);
    s[i] = filter.process(rng.next()) * rise * std::exp(-t / decaySeconds);
  }
  normalize(s, 1);
  fadeOut(s, kEventFade);
  return s;
}

Samples filteredNoise(Noise& rng, Biquad filter, float seconds) {
  Samples s = silence(seconds);
  for (float& x : s) x = filter.process(rng.next());
  normalize(s, 1);
  return s;
}

Samples loopedNoise(Noise& rng, Biquad filter, float seconds) {
  // The extra 0.3 s is the material closeLoop fades into the head before cutting the bed to
  // `seconds`.
  Samples s = filteredNoise(rng, filter, seconds + kLoopSeam);
  closeLoop(s, seconds, kLoopSeam);
  return s;
}

int beat(float loopSeconds, int k, int count) {
  return frames(loopSeconds * static_cast<float>(k) / static_cast<float>(count));
}

void fadeOut(Samples& s, float seconds) {
  const size_t n = std::min(s.size(), static_cast<size_t>(frames(seconds)));
  // Runs backward from the end: the last sample is multiplied by 0 and earlier ones by ever more.
  for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

Samples bubble(float freq, float decaySeconds) {
  // Five decay times, by which the envelope is below 1 percent.
  Samples s = silence(decaySeconds * 5);
  // Summed because the pitch climbs in a straight line to four times freq: a 600 Hz bubble ends
  // near 2400 Hz.
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // a bubble's pitch rises as it shrinks on its way up
    phase += 2 * kPi * freq * (1 + 3 * t / (decaySeconds * 5)) / kRate;
    const float rise = std::min(1.0f, static_cast<float>(i) / 40.0f);
    s[i] = rise * std::exp(-t / decaySeconds) * std::sin(phase);
  }
  fadeOut(s, kEventFade);
  return s;
}

}  // namespace ballast::synth
