#pragma once

#include <string_view>

#include "platform/object_ref.h"
#include "platform/world_math.h"

namespace ballast {

class Scene;
class GameObject;
struct Binding;

// A rectangle in canvas units: lower-left corner and size.
struct CanvasRect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};
  Vec2 center() const { return min + size * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

// Lays out the canvas, finds the widget under a touch and delivers pointer events.
class UiSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}
  // The canvas object the interface hangs from.
  void setCanvas(GameObject* canvas);
  GameObject* canvas() const { return canvas_.get(); }
  // Canvas units per screen pixel's inverse: screen pixels = canvas units * scale.
  float scale() const;
  // The canvas size in canvas units for the present screen.
  Vec2 canvasSize() const;
  // A widget's rectangle in canvas units (rotation ignored), from the canvas's lower-left corner.
  CanvasRect rectOf(const GameObject& widget) const;
  // Screen pixels to canvas units.
  Vec2 toCanvas(Vec2 screen) const { return screen / scale(); }
  // Canvas units to screen pixels.
  Vec2 toScreen(Vec2 canvas) const { return canvas * scale(); }
  // The topmost shown widget under a screen point that takes touches, or null; a layer narrows the search.
  GameObject* hitTest(Vec2 screen, std::string_view layer = {}) const;

  // A pointer went down at a screen point.
  void pointerDown(Vec2 screen);
  // The held pointer moved to a screen point.
  void pointerMove(Vec2 screen);
  // The pointer was lifted at a screen point.
  void pointerUp(Vec2 screen);
  // The widget the held pointer went down on, or null.
  GameObject* pressed() const { return pressed_.get(); }

  // Calls a bound operation; false when the binding leads nowhere.
  bool fire(const Binding& b) const;

 private:
  GameObject* hitIn(GameObject& at, Vec2 canvasPoint, std::string_view layer) const;

  Scene& scene_;
  Ref<GameObject> canvas_;
  Ref<GameObject> pressed_;
};

}  // namespace ballast
