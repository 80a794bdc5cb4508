#include "platform/sdl_gl/audio/audio_mixer.h"

#include <SDL.h>

#include "platform/quiet_stderr.h"

namespace ballast {

namespace {
// About 23 ms a buffer: short enough for a shot to follow its flash.
constexpr Uint16 kBufferFrames = 1024;

void fill(void* user, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(user)->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
}  // namespace

bool AudioMixer::open(std::string& notice) {
  if (device_) return true;
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    notice = std::string("sound: no audio device (") + SDL_GetError() + "); playing silent";
    return false;
  }
  bank_.build();
  SDL_AudioSpec want{};
  want.freq = synth::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferFrames;
  want.callback = fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  // no allowed changes: SDL converts our mono float mix to whatever the device takes
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (!device_) {
    notice = std::string("sound: cannot open the audio device (") + SDL_GetError() + "); playing silent";
    bank_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioMixer::update(Scene& scene) {
  tracker_.gather(scene);
  if (device_) SDL_LockAudioDevice(device_);
  tracker_.apply(voices_);
  if (device_) SDL_UnlockAudioDevice(device_);
  tracker_.reportFinished();
}

void AudioMixer::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // voices and channels point into the clips: forget them before the clips go
  voices_ = VoiceMixer{};
  tracker_.reset();
  bank_.clear();
}

}  // namespace ballast
