#pragma once

#include <array>
#include <cstdint>

#include "platform/sdl_gl/audio/clip_bank.h"

namespace ballast {

// One clip being played: where it is, how loud and how fast.
struct Voice {
  const Clip* clip = nullptr;  // null: the voice is idle
  double pos = 0;              // in clip samples
  float gain = 0;              // the level asked for
  float level = 0;             // the level now; glides toward gain so changes never click
  float pitch = 1;
  bool loop = false;
  bool playing = false;  // false: fade out, then fall idle
  bool ended = false;    // a clip that does not loop ran out; the owner takes the flag
};

// The voices and the mix; the audio thread renders while the main thread holds the device lock to change voices.
class VoiceMixer {
 public:
  // One voice per sound source.
  static constexpr int kChannels = 64;
  // One-shots playing at once; a new one takes the place of the oldest.
  static constexpr int kShots = 32;

  // The voice of a source's own clip.
  Voice& channel(int i) { return channels_[static_cast<size_t>(i)]; }
  // Starts a clip once, at its own gain and pitch.
  void startShot(const Clip& clip, float gain, float pitch);
  // The listener's master volume.
  void setMaster(float volume) { master_ = volume; }
  // Mixes `frames` mono samples at synth::kRate into out; allocates nothing.
  void render(float* out, int frames);

 private:
  void renderVoice(Voice& v, float* out, int frames);

  std::array<Voice, kChannels> channels_{};
  std::array<Voice, kShots> shots_{};
  std::array<uint32_t, kShots> shotAge_{};
  uint32_t shotSerial_ = 0;
  float master_ = 1;
  float masterLevel_ = 1;
};

}  // namespace ballast
