#pragma once

#include <string_view>
#include <vector>

#include "platform/sdl_gl/audio/synth.h"

namespace ballast {

// One sound, mono at synth::kRate, known by the name an AudioSource asks for.
struct Clip {
  std::string_view name;
  synth::Samples samples;
  // Made to loop: its last sample runs on into its first.
  bool loop = false;
};

// Every clip of the game, synthesised once; clips never move once built.
class ClipBank {
 public:
  // Synthesises every clip of the table (a few hundred milliseconds).
  void build();
  // Forgets every clip.
  void clear() { clips_.clear(); }
  // The clip of that name, or null (unknown names play nothing).
  const Clip* find(std::string_view name) const;
  const std::vector<Clip>& clips() const { return clips_; }
  bool empty() const { return clips_.empty(); }

 private:
  std::vector<Clip> clips_;
};

}  // namespace ballast
