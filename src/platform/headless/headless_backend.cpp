#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/audio_source.h"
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

// Nothing mixes sound here, so queued one-shots are dropped as a mixer would take them. Class names are
// compared rather than cast or typeid: this walks every component of the scene each frame.
void dropOneShots(GameObject& at, std::string_view sourceName) {
  for (const auto& c : at.components())
    if (c->className() == sourceName) static_cast<AudioSource&>(*c).pendingOneShots().clear();
  for (Transform* child : at.transform().children()) dropOneShots(child->gameObject(), sourceName);
}
}  // namespace

bool HeadlessBackend::init(std::string& error) {
  if (frameStep_ > 0) return true;
  error = "the frame step must be a positive number of seconds";
  return false;
}

bool HeadlessBackend::pollEvents(Scene&) { return true; }

void HeadlessBackend::present(Scene& scene) {
  static const std::string_view sourceName = AudioSource().className();
  dropOneShots(scene.root(), sourceName);
  ageTouches(scene.input());
}

bool HeadlessBackend::screenshot(Scene&, const std::string&, std::string& error) {
  error = "screenshot needs the windowed game";
  return false;
}

}  // namespace ballast
