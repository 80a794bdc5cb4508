#pragma once

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

// Blending that never lowers the frame's alpha, so the window and screenshots stay opaque.
inline void blendOver() { gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); }
inline void blendPremultiplied() { gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); }
// The sea covering each pixel by the share the frame's alpha gives it, the rest of what lies beneath showing
// through; the sea's own alpha (1) goes into the frame, so the window stays opaque.
inline void blendByFrameAlpha() { gl::BlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO); }

}  // namespace ballast::render
