#pragma once

#include "platform/sdl_gl/render/frame_view.h"

namespace ballast {
struct RenderSettings;
}

namespace ballast::render {

class ShaderProgram;
struct SceneItems;

// The light and fog of one frame, as the shaders take them.
struct FrameLighting {
  Vec3 towardSun{0, 1, 0};
  Vec3 sunColor{0.0f};     // the light's colour
  Vec3 sunRadiance{0.0f};  // colour × intensity
  Vec3 ambient{0.4f};
  // Cool light on the edges of things at night, so a dark hull still stands out from a dark sea.
  Vec3 rimLight{0.0f};
  Vec3 fogColor{0.5f};
  float fogDensity = 0;
  int fogMode = 0;  // 0 off, 1 exponential, 2 exponential squared
  float time = 0;   // game seconds, for waves and drifting clouds
  // The sea surface's height and colour: what lies below it takes the sea's colour with depth.
  // Far below everything while the eye itself is under water (the fog does that work there).
  float waterLevel = kNoWater;
  Vec3 seaColor{0.0f};
  // Whether opaque meshes under the surface leave in the frame's alpha how much of them the water covers.
  bool markBeneath = false;
  // Nothing opaque under this height shows: the sea above it covers it whole. kNoWater when the eye may see it.
  float hiddenBelow = kNoWater;
  static constexpr float kNoWater = -1e6f;
};

// The light and fog of a frame from the scene's settings and its sun.
FrameLighting makeLighting(const RenderSettings& settings, const SceneItems& items, double gameTime);

// The uniforms every 3D pass shares, located once per program.
struct CommonUniforms {
  int viewProjection = -1, eye = -1, towardSun = -1, sunRadiance = -1, ambient = -1;
  int fogColor = -1, fogDensity = -1, fogSquared = -1, time = -1;
  void locate(const ShaderProgram& p);
  // Sets them on the program in use.
  void set(const FrameView& v, const FrameLighting& l) const;
};

// Declarations of those uniforms for shader bodies (fog is in kFogGlsl).
extern const char* const kCommonGlsl;

}  // namespace ballast::render
