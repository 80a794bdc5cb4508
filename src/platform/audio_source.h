#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace ballast {

// A sound source: one clip that plays or loops, plus one-shot clips over it; the audio backend mixes it.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::string_view className() const override { return "AudioSource"; }
  void awake() override {
    if (playOnAwake) play();
  }
  // The clip that play() starts, by name ("engine", "click").
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;
  float pitch = 1;
  // Starts the clip from its beginning.
  void play() {
    playing_ = true;
    ++playCount_;
  }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Plays a clip once over whatever plays, at volume times volumeScale.
  void playOneShot(const std::string& c, float volumeScale = 1) {
    if (oneShots_.size() < kMaxQueued) oneShots_.push_back({c, volumeScale});
    ++oneShotCount_;
  }
  // A one-shot clip waiting for the mixer.
  struct OneShot {
    std::string clip;
    float volumeScale;
  };
  // The one-shots not yet taken by the mixer; the mixer clears them.
  std::vector<OneShot>& pendingOneShots() { return oneShots_; }
  // How often play() was called; the mixer restarts the clip when it changes.
  int playCount() const { return playCount_; }
  // How many one-shots were asked for since the source was made.
  int oneShotCount() const { return oneShotCount_; }
  // Marks the clip as finished (a clip that does not loop ran out).
  void finished() { playing_ = false; }

 private:
  static constexpr size_t kMaxQueued = 16;
  bool playing_ = false;
  int playCount_ = 0;
  int oneShotCount_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace ballast
