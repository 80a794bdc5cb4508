/*
 * Feeds a script's pointer events to the scene's touch list and then to the interface, in that
 * order, so the touch is already up to date when the interface reacts. A move or lift without an
 * earlier press changes no touch, but the interface still gets it.
 */
#include "app/script_pointer.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui/ui_system.h"

namespace ballast {

namespace {
constexpr int kScriptTouch = 0;

Touch* scriptTouch(InputState& in) {
  auto it = std::find_if(in.touches.begin(), in.touches.end(), [](const Touch& t) { return t.id == kScriptTouch; });
  return it == in.touches.end() ? nullptr : &*it;
}

void moveTouch(Scene& scene, Vec2 screen, Touch::Phase phase) {
  Touch* t = scriptTouch(scene.input());
  if (!t) return;
  // Must run before position is overwritten. Steps add up: moving from x 10 to 14 and then to 20
  // adds 4 and 6, 10 in all.
  t->delta += screen - t->position;
  t->position = screen;
  // A touch that began this frame still shows as begun.
  if (t->phase != Touch::Phase::Began || phase == Touch::Phase::Ended) t->phase = phase;
}
}  // namespace

void scriptPointerDown(Scene& scene, Vec2 screen) {
  InputState& in = scene.input();
  std::erase_if(in.touches, [](const Touch& t) { return t.id == kScriptTouch; });
  in.touches.push_back(Touch{kScriptTouch, screen, Vec2(0.0f), Touch::Phase::Began});
  scene.ui().pointerDown(screen);
}

void scriptPointerMove(Scene& scene, Vec2 screen) {
  moveTouch(scene, screen, Touch::Phase::Moved);
  scene.ui().pointerMove(screen);
}

void scriptPointerUp(Scene& scene, Vec2 screen) {
  moveTouch(scene, screen, Touch::Phase::Ended);
  scene.ui().pointerUp(screen);
}

}  // namespace ballast
