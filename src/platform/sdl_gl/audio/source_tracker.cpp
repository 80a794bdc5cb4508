#include "platform/sdl_gl/audio/source_tracker.h"

#include <algorithm>

#include "platform/audio_source.h"
#include "platform/scene.h"

namespace ballast {

namespace {
// Slower than this a clip would stand still; faster it would only alias.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

float gainOf(const AudioSource& s) { return std::clamp(s.volume, 0.0f, 1.0f); }
float pitchOf(const AudioSource& s) { return std::clamp(s.pitch, kMinPitch, kMaxPitch); }
}  // namespace

void SourceTracker::gather(Scene& scene) {
  for (Channel& c : channels_) c.seen = false;
  shotCount_ = 0;
  master_ = std::max(0.0f, scene.listener().volume);
  visit(scene.root(), true);
}

void SourceTracker::visit(GameObject& o, bool active) {
  active = active && o.activeSelf() && !o.isDestroyed();
  for (const auto& c : o.components()) {
    auto* s = dynamic_cast<AudioSource*>(c.get());
    if (!s) continue;
    if (active && s->enabled)
      track(*s);
    else
      s->pendingOneShots().clear();  // a hidden source plays nothing, not even later
  }
  for (Transform* t : o.transform().children()) visit(t->gameObject(), active);
}

SourceTracker::Channel* SourceTracker::channelOf(AudioSource& s) {
  const ObjectId owner = s.gameObject().id();
  Channel* free = nullptr;
  for (Channel& c : channels_) {
    if (c.source == &s && c.owner == owner) return &c;
    if (!c.source && !free) free = &c;
  }
  if (!free) return nullptr;
  *free = Channel{};
  free->source = &s;
  free->owner = owner;
  free->playCount = s.playCount();
  free->restart = true;  // a source met for the first time starts from the beginning
  return free;
}

void SourceTracker::track(AudioSource& s) {
  for (const AudioSource::OneShot& o : s.pendingOneShots()) {
    const Clip* clip = bank_.find(o.clip);
    if (clip && shotCount_ < static_cast<int>(shots_.size()))
      shots_[static_cast<size_t>(shotCount_++)] = {clip, gainOf(s) * o.volumeScale, pitchOf(s)};
  }
  s.pendingOneShots().clear();

  Channel* c = channelOf(s);
  if (!c) return;  // more sources than voices: the extra ones stay silent
  c->seen = true;
  c->finished = false;
  if (s.playCount() != c->playCount) {
    c->playCount = s.playCount();
    c->restart = true;
  }
  if (!c->clip || c->clip->name != s.clip) {
    c->clip = bank_.find(s.clip);
    c->restart = true;
  }
  c->gain = gainOf(s);
  c->pitch = pitchOf(s);
  c->loop = s.loop;
  c->playing = s.isPlaying();
  // an unknown clip that does not loop has nothing to play and is over at once
  if (c->playing && !c->clip && !c->loop) c->finished = true;
}

void SourceTracker::apply(VoiceMixer& mixer) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    Voice& v = mixer.channel(static_cast<int>(i));
    if (!c.source) continue;
    if (!c.seen) {
      v.playing = false;  // the source went away: fade out
      c.source = nullptr;
      continue;
    }
    if (c.restart && c.playing) {
      c.restart = false;
      c.sounding = c.clip != nullptr;
      if (c.sounding) {
        v.clip = c.clip;
        v.pos = 0;
        v.level = c.gain;
      }
    } else if (v.ended) {
      c.sounding = false;
      c.finished = c.playing;
    }
    v.ended = false;
    v.gain = c.gain;
    v.pitch = c.pitch;
    v.loop = c.loop;
    v.playing = c.playing && c.sounding;
  }
  for (int i = 0; i < shotCount_; ++i) {
    const Shot& s = shots_[static_cast<size_t>(i)];
    mixer.startShot(*s.clip, s.gain, s.pitch);
  }
  mixer.setMaster(master_);
}

void SourceTracker::reportFinished() {
  for (Channel& c : channels_) {
    if (!c.source || !c.finished) continue;
    c.source->finished();
    c.finished = false;
  }
}

}  // namespace ballast
