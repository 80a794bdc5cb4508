#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/scene.h"

namespace ballast {

namespace {
// The frame has seen its touches: they stand still now, and lifted ones are gone.
void ageTouches(InputState& input) {
  std::erase_if(input.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& t : input.touches) {
    t.phase = Touch::Phase::Stationary;
    t.delta = Vec2(0.0f);
  }
}
}  // namespace

bool HeadlessBackend::init(std::string& error) {
  if (frameStep_ > 0) return true;
  error = "the frame step must be a positive number of seconds";
  return false;
}

bool HeadlessBackend::pollEvents(Scene&) { return true; }

void HeadlessBackend::present(Scene& scene) {
  // Nothing mixes sound here; a source keeps only a few one-shots queued, so they need no clearing.
  ageTouches(scene.input());
}

bool HeadlessBackend::screenshot(Scene&, const std::string&, std::string& error) {
  error = "screenshot needs the windowed game";
  return false;
}

}  // namespace ballast
