#include "platform/sdl_gl/render/frame_throttle.h"

#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// Long enough for any frame; a lost context must not hang the game for ever.
constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;
}  // namespace

FrameThrottle::~FrameThrottle() {
  if (pending_) gl::DeleteSync(static_cast<GLsync>(pending_));
}

void FrameThrottle::frameSubmitted() {
  GLsync previous = static_cast<GLsync>(pending_);
  pending_ = gl::FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (!previous) return;
  gl::ClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
  gl::DeleteSync(previous);
}

}  // namespace ballast::render
