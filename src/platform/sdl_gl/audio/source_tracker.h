#pragma once

#include <array>

#include "platform/object_ref.h"
#include "platform/sdl_gl/audio/voice_mixer.h"

namespace ballast {

class AudioSource;
class GameObject;
class Scene;

// Follows the scene's sound sources frame by frame and turns their state into voice changes.
class SourceTracker {
 public:
  explicit SourceTracker(const ClipBank& bank) : bank_(bank) {}
  // Reads every sound source of the scene (main thread, no lock needed).
  void gather(Scene& scene);
  // Hands the gathered state to the voices; the caller holds the device lock.
  void apply(VoiceMixer& mixer);
  // Tells the sources whose clip ran out; call after apply, in the same frame as gather.
  void reportFinished();
  // Forgets every source, as before the first frame.
  void reset() { channels_ = {}; }

 private:
  struct Channel {
    AudioSource* source = nullptr;  // null: free
    ObjectId owner;
    int playCount = 0;
    const Clip* clip = nullptr;
    float gain = 0;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    bool restart = false;   // play from the beginning once playing
    bool sounding = false;  // the voice plays this channel's current clip
    bool seen = false;
    bool finished = false;
  };
  struct Shot {
    const Clip* clip;
    float gain;
    float pitch;
  };

  void visit(GameObject& o, bool active);
  void track(AudioSource& s);
  Channel* channelOf(AudioSource& s);

  const ClipBank& bank_;
  std::array<Channel, VoiceMixer::kChannels> channels_{};
  std::array<Shot, VoiceMixer::kShots> shots_{};
  int shotCount_ = 0;
  float master_ = 1;
};

}  // namespace ballast
