/*
 * Holds the colours and the cloud, star and aurora settings of the skies in one constant table,
 * read by index through skyLook(). Each entry comes from a small builder that starts from
 * SkyLook's defaults or from another builder's result and overwrites some fields. A field a
 * builder leaves out therefore follows its base, and changing a base changes the skies made from
 * it.
 */
#include "platform/sdl_gl/render/sky_looks.h"

namespace ballast::render {

namespace {
// Base of the cumulus, hazy, warm and polar days, which keep its sun disc and whatever else they
// don't set.
SkyLook clearDay() {
  SkyLook s;
  s.zenith = {0.10f, 0.30f, 0.70f};
  s.horizon = {0.62f, 0.78f, 0.92f};
  s.belowHorizon = {0.36f, 0.48f, 0.58f};
  s.glow = {0.55f, 0.50f, 0.40f};
  s.glowTightness = 24;
  return s;
}

// The sky painter puts the cloud threshold at 0.95 - 0.7 * cloudCover, so 0.9 gives 0.32 and most
// noise values become cloud.
SkyLook overcastDay() {
  SkyLook s;
  s.zenith = {0.46f, 0.49f, 0.53f};
  s.horizon = {0.68f, 0.70f, 0.72f};
  s.belowHorizon = {0.42f, 0.45f, 0.48f};
  s.glow = {0.10f, 0.10f, 0.09f};
  s.glowTightness = 4;
  s.cloudCover = 0.9f;
  s.cloudLit = {0.70f, 0.72f, 0.74f};
  s.cloudShade = {0.40f, 0.42f, 0.45f};
  s.cloudScale = 0.8f;
  s.disc = SkyDisc::None;
  s.ambient = {0.85f, 0.85f, 0.87f};
  return s;
}

SkyLook cumulusDay() {
  SkyLook s = clearDay();
  s.zenith = {0.16f, 0.38f, 0.75f};
  s.horizon = {0.66f, 0.80f, 0.92f};
  s.cloudCover = 0.45f;
  s.cloudLit = {1.0f, 1.0f, 0.98f};
  s.cloudShade = {0.58f, 0.62f, 0.70f};
  s.cloudScale = 1.2f;
  return s;
}

// A stretch of 0.85 divides the painter's x coordinate by 1 + 0.85 * 5 = 5.25, drawing the clouds
// out along that axis.
SkyLook hazyDay() {
  SkyLook s = clearDay();
  s.zenith = {0.35f, 0.55f, 0.80f};
  s.horizon = {0.85f, 0.88f, 0.90f};
  s.belowHorizon = {0.50f, 0.56f, 0.60f};
  s.glow = {0.30f, 0.28f, 0.24f};
  s.glowTightness = 6;
  s.cloudCover = 0.4f;
  s.cloudLit = {0.95f, 0.95f, 0.95f};
  s.cloudShade = {0.78f, 0.80f, 0.84f};
  s.cloudScale = 1.6f;
  s.cloudStretch = 0.85f;
  return s;
}

// Cover 0.12 puts the cloud threshold near 0.87, so only the peaks of the noise show as faint
// clouds.
SkyLook warmAfternoon() {
  SkyLook s = clearDay();
  s.zenith = {0.18f, 0.40f, 0.78f};
  s.horizon = {0.92f, 0.82f, 0.62f};
  s.belowHorizon = {0.45f, 0.46f, 0.45f};
  s.glow = {0.50f, 0.36f, 0.16f};
  s.glowTightness = 10;
  s.cloudCover = 0.12f;
  s.cloudLit = {1.0f, 0.95f, 0.85f};
  s.cloudShade = {0.70f, 0.62f, 0.60f};
  s.ambient = {1.0f, 0.95f, 0.85f};
  return s;
}

SkyLook polarDay() {
  SkyLook s = clearDay();
  s.zenith = {0.45f, 0.60f, 0.78f};
  s.horizon = {0.90f, 0.86f, 0.80f};
  s.belowHorizon = {0.48f, 0.52f, 0.56f};
  s.glow = {0.38f, 0.28f, 0.18f};
  s.glowTightness = 5;
  s.cloudCover = 0.25f;
  s.cloudLit = {0.96f, 0.92f, 0.88f};
  s.cloudShade = {0.62f, 0.66f, 0.74f};
  s.cloudScale = 1.4f;
  s.cloudStretch = 0.7f;
  s.ambient = {0.92f, 0.94f, 1.0f};
  return s;
}

// Any star value above 0 selects the star shader; 0.15 lights about 0.18% of its cells against
// 1.2% at 1.
SkyLook whiteNight() {
  SkyLook s;
  s.zenith = {0.16f, 0.22f, 0.38f};
  s.horizon = {0.80f, 0.72f, 0.62f};
  s.belowHorizon = {0.28f, 0.30f, 0.36f};
  s.glow = {0.35f, 0.25f, 0.18f};
  s.glowTightness = 3;
  s.cloudCover = 0.2f;
  s.cloudLit = {0.62f, 0.52f, 0.55f};
  s.cloudShade = {0.30f, 0.30f, 0.40f};
  s.cloudStretch = 0.8f;
  s.stars = 0.15f;
  s.disc = SkyDisc::None;
  s.ambient = {0.55f, 0.55f, 0.65f};
  return s;
}

SkyLook starryNight() {
  SkyLook s;
  s.zenith = {0.008f, 0.012f, 0.035f};
  s.horizon = {0.05f, 0.07f, 0.12f};
  s.belowHorizon = {0.02f, 0.03f, 0.05f};
  s.glow = {0.06f, 0.07f, 0.09f};
  s.glowTightness = 30;
  s.stars = 1;
  s.disc = SkyDisc::Moon;
  s.ambient = {0.22f, 0.24f, 0.32f};
  return s;
}

// Only the colour of the curtains' tops differs between the two aurora skies. Zenith, haze and
// glow come from starryNight(), so the glow around the light's direction stays although the moon's
// disc is off.
SkyLook auroraNight(Vec3 high) {
  SkyLook s = starryNight();
  s.horizon = {0.04f, 0.08f, 0.10f};
  s.stars = 0.8f;
  s.aurora = 1;
  s.auroraLow = {0.25f, 1.0f, 0.55f};
  s.auroraHigh = high;
  s.disc = SkyDisc::None;
  s.ambient = {0.22f, 0.3f, 0.3f};
  return s;
}

// The glow stays black by default, so glowTightness has no effect here, and with stars at 0 the
// starless shader is used.
SkyLook overcastNight() {
  SkyLook s;
  s.zenith = {0.025f, 0.027f, 0.035f};
  s.horizon = {0.07f, 0.07f, 0.08f};
  s.belowHorizon = {0.03f, 0.03f, 0.035f};
  s.cloudCover = 0.9f;
  s.cloudLit = {0.10f, 0.10f, 0.11f};
  s.cloudShade = {0.03f, 0.03f, 0.04f};
  s.cloudScale = 0.8f;
  s.disc = SkyDisc::None;
  s.ambient = {0.15f, 0.15f, 0.17f};
  return s;
}

// In the order of the sky materials: sky1 .. sky5, skyNord, lightNight, nightMat, skyN1, skyN2, skyN3.
const SkyLook kLooks[kSkyCount] = {
    clearDay(),   overcastDay(), cumulusDay(), hazyDay(), warmAfternoon(), polarDay(),
    whiteNight(), starryNight(), auroraNight({0.10f, 0.70f, 0.45f}), auroraNight({0.75f, 0.25f, 1.0f}),
    overcastNight(),
};
}  // namespace

// Valid indices are 0 to 10; -1 or 11 gives the clear day. The reference points into the static
// table, so callers may keep it.
const SkyLook& skyLook(int index) { return kLooks[index >= 0 && index < kSkyCount ? index : 0]; }

}  // namespace ballast::render
