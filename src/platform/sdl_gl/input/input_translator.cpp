/*
 * Folds pointer and key events into the scene's InputState, turning positions measured from the
 * top into ones measured from the bottom. Mouse and finger events meet in touch(), which keeps one
 * entry per id, and mouse events also drive the UI's pointer. beginFrame has to run before a
 * frame's events are fed in, because it clears the presses and deltas they build up.
 */
#include "platform/sdl_gl/input/input_translator.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui/ui_system.h"

namespace ballast::input {

void InputTranslator::beginFrame(InputState& in) const {
  in.keysDown.clear();
  in.textTyped.clear();
  in.wheel = 0;
  // A lifted touch stays for one frame so the scene can see it end. It must go before the loop
  // below, which would turn it back into a Stationary touch.
  std::erase_if(in.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& t : in.touches) {
    t.phase = Touch::Phase::Stationary;
    t.delta = Vec2(0.0f);
  }
}

// On a screen 600 high, y 100 from the top becomes 500 from the bottom.
Vec2 InputTranslator::flip(const Screen& s, Vec2 p) { return {p.x, static_cast<float>(s.height) - p.y}; }

void InputTranslator::touch(InputState& in, FingerChange change, int id, Vec2 position) {
  auto it = std::find_if(in.touches.begin(), in.touches.end(), [id](const Touch& t) { return t.id == id; });
  if (change == FingerChange::Down) {
    // A second Down for a known id restarts that touch instead of adding a duplicate.
    if (it == in.touches.end()) it = in.touches.insert(in.touches.end(), Touch{});
    *it = Touch{id, position, Vec2(0.0f), Touch::Phase::Began};
    return;
  }
  if (it == in.touches.end()) return;  // a finger we never saw land
  // Several moves in one frame add up, 3 and then 4 pixels giving 7, so the old position is needed
  // before it is overwritten.
  it->delta += position - it->position;
  it->position = position;
  // a touch keeps Began for the frame it landed in; a lift always shows
  if (change == FingerChange::Up)
    it->phase = Touch::Phase::Ended;
  else if (it->phase != Touch::Phase::Began)
    it->phase = Touch::Phase::Moved;
}

void InputTranslator::mouse(Scene& scene, FingerChange change, Vec2 topLeftPixels, bool fromFinger) const {
  const Vec2 p = flip(scene.screen(), topLeftPixels);
  // A finger's own event already made a touch, so recording it here too would count it twice. The
  // UI still gets it.
  if (!fromFinger) touch(scene.input(), change, kMouseTouchId, p);
  UiSystem& ui = scene.ui();
  switch (change) {
    case FingerChange::Down: ui.pointerDown(p); break;
    case FingerChange::Move: ui.pointerMove(p); break;
    case FingerChange::Up: ui.pointerUp(p); break;
  }
}

void InputTranslator::hover(Scene& scene, Vec2 topLeftPixels) const {
  scene.input().pointer = flip(scene.screen(), topLeftPixels);
}

void InputTranslator::finger(Scene& scene, FingerChange change, int id, Vec2 f) const {
  const Screen& s = scene.screen();
  touch(scene.input(), change, id, flip(s, f * Vec2(static_cast<float>(s.width), static_cast<float>(s.height))));
}

void InputTranslator::keyDown(InputState& in, int code) const {
  if (code == 0) return;
  in.keysDown.push_back(code);
  // A repeated key down is listed as pressed again, but held just once, so one keyUp releases it.
  if (std::find(in.keysHeld.begin(), in.keysHeld.end(), code) == in.keysHeld.end()) in.keysHeld.push_back(code);
}

void InputTranslator::keyUp(InputState& in, int code) const { std::erase(in.keysHeld, code); }

void InputTranslator::resize(Screen& screen, int width, int height) {
  screen.width = std::max(1, width);
  screen.height = std::max(1, height);
}

}  // namespace ballast::input
