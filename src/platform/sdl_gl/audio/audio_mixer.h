#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl_gl/audio/clip_bank.h"
#include "platform/sdl_gl/audio/source_tracker.h"
#include "platform/sdl_gl/audio/voice_mixer.h"

namespace ballast {

class Scene;

// Mixes the scene's sound sources to the audio device; silent with one notice when no device exists.
class AudioMixer {
 public:
  AudioMixer() = default;
  ~AudioMixer() { close(); }
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Opens the sound device and synthesises the clips; false with a one-line notice leaves the game silent.
  bool open(std::string& notice);
  // Once per frame: follows every active sound source and the listener volume, and reports clips that ran out.
  void update(Scene& scene);
  // Closes the device; the mixer is silent afterwards.
  void close();

  // Synthesises the clips without a device, so tests can drive render() themselves.
  void loadClips() { bank_.build(); }
  // Mixes `frames` mono samples at 44100 Hz into out; the device's callback calls it.
  void render(float* out, int frames) { voices_.render(out, frames); }
  // The synthesised clips (empty while silent).
  const ClipBank& clips() const { return bank_; }

 private:
  ClipBank bank_;
  VoiceMixer voices_;
  SourceTracker tracker_{bank_};
  uint32_t device_ = 0;
};

}  // namespace ballast
