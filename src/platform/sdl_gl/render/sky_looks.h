#pragma once

#include "platform/world_math.h"

namespace ballast::render {

// How the sun or moon shows on a sky.
enum class SkyDisc { None, Sun, Moon };

// The painted look of one sky material.
struct SkyLook {
  Vec3 zenith{0.0f};
  Vec3 horizon{0.0f};
  Vec3 belowHorizon{0.0f};   // the haze under the horizon, seen past the edge of the sea
  Vec3 glow{0.0f};           // light around the sun or moon
  float glowTightness = 8;   // higher keeps the glow closer to the disc
  float cloudCover = 0;      // 0 clear .. 1 closed
  Vec3 cloudLit{1.0f};
  Vec3 cloudShade{0.6f};
  float cloudScale = 1;      // larger makes smaller clouds
  float cloudStretch = 0;    // 0 heaps .. 1 long streaks of high cloud
  float stars = 0;           // 0 none .. 1 a full starry sky
  float aurora = 0;          // 0 none .. 1 bright curtains
  Vec3 auroraLow{0.0f};      // colour at the curtains' lower edge
  Vec3 auroraHigh{0.0f};     // colour toward their tops
  SkyDisc disc = SkyDisc::Sun;
  // The light the sky itself sheds, multiplying the scene's ambient light (nights are dark).
  Vec3 ambient{1.0f};
};

// The number of sky materials.
inline constexpr int kSkyCount = 11;

// The look of sky material index (RenderSettings::skybox); an index out of range gives the first sky.
const SkyLook& skyLook(int index);

}  // namespace ballast::render
