/*
 * Mixes the playing voices into one mono buffer. render adds each voice that has a clip, applies
 * the gliding master level and bends peaks softly. Clearing a voice's clip pointer is what makes
 * it idle and its slot free.
 */
#include "platform/sdl_gl/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace ballast {

namespace {
// A level change glides over 5 ms: quick to the ear, too slow to click.
constexpr float kGlide = 1.0f / (0.005f * synth::kRate);
// Above this the mix bends softly toward full scale instead of clipping.
constexpr float kKnee = 0.8f;

// A full swing from 0 to 1 takes about 221 samples; min and max stop it from overshooting the
// target.
float glide(float level, float target) {
  if (level < target) return std::min(target, level + kGlide);
  return std::max(target, level - kGlide);
}

float limit(float x) {
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  // The slope is 1 at the knee, so the curve joins without a corner. An input of 1 comes out near
  // 0.95.
  const float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
  return std::copysign(bent, x);
}
}  // namespace

void VoiceMixer::startShot(const Clip& clip, float gain, float pitch) {
  size_t slot = 0;
  for (size_t i = 0; i < shots_.size(); ++i) {
    if (!shots_[i].clip) {
      slot = i;
      break;
    }
    // With no idle slot, the lowest serial number marks the oldest shot, which is replaced.
    if (shotAge_[i] < shotAge_[slot]) slot = i;
  }
  // The level starts at the gain, without a glide, so the clip's attack stays sharp.
  shots_[slot] = Voice{&clip, 0, gain, gain, pitch, false, true, false};
  shotAge_[slot] = ++shotSerial_;
}

void VoiceMixer::renderVoice(Voice& v, float* out, int frames) {
  const synth::Samples& s = v.clip->samples;
  const double length = static_cast<double>(s.size());
  const float target = v.playing ? v.gain : 0;
  for (int f = 0; f < frames; ++f) {
    v.level = glide(v.level, target);
    // A stopped voice keeps sounding until its level reaches 0, and only then lets go of the clip.
    if (!v.playing && v.level <= 0) {
      v.clip = nullptr;
      return;
    }
    const size_t i = static_cast<size_t>(v.pos);
    const float frac = static_cast<float>(v.pos - static_cast<double>(i));
    const float a = s[i];
    // The neighbour of the last sample is the first one in a loop, otherwise silence.
    const float b = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
    out[f] += (a + (b - a) * frac) * v.level;
    v.pos += v.pitch;
    if (v.pos >= length) {
      if (!v.loop) {
        v.clip = nullptr;
        v.playing = false;
        v.ended = true;
        return;
      }
      // fmod keeps the fraction and also copes with a step longer than the whole clip.
      v.pos = std::fmod(v.pos, length);
    }
  }
}

void VoiceMixer::render(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : channels_)
    if (v.clip) renderVoice(v, out, frames);
  for (Voice& v : shots_)
    if (v.clip) renderVoice(v, out, frames);
  for (int f = 0; f < frames; ++f) {
    masterLevel_ = glide(masterLevel_, master_);
    out[f] = limit(out[f] * masterLevel_);
  }
}

}  // namespace ballast
