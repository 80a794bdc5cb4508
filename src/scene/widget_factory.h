#pragma once

#include <string>

#include "platform/color.h"
#include "platform/world_math.h"

namespace ballast {

class GameObject;
class Scene;

// Text on the dark enamel panels.
inline constexpr Color kPanelText{0.93f, 0.9f, 0.82f, 1};
// A widget that only groups or takes touches shows nothing.
inline constexpr Color kInvisible{1, 1, 1, 0};

// The label the factory put on a button or toggle.
GameObject& labelOf(GameObject& control);

// Makes the interface's widgets in a few lines each.
class WidgetFactory {
 public:
  WidgetFactory(Scene& scene, GameObject& controllers) : scene_(scene), controllers_(controllers) {}
  // A panel or picture: anchored at a point of its parent (0..1 each), placed and sized in canvas units.
  GameObject& image(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& sprite = "", Color color = Color{});
  // A text label filling its rectangle.
  GameObject& text(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   const std::string& label, float fontSize, Color color = Color{});
  // A button that calls a controller's operation when clicked.
  GameObject& button(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& sprite, const std::string& cls, const std::string& operation,
                     const std::string& label = "", Color color = Color{});
  // Binds pointer down and drag on a widget to operations of a component on a target object.
  void onPointer(GameObject& widget, GameObject& target, const std::string& cls, const std::string& down,
                 const std::string& drag);
  // A slider along its width that calls a controller's operation when its value changes.
  GameObject& slider(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& cls, const std::string& operation);
  // An on/off switch that calls a controller's operation when it changes.
  GameObject& toggle(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                     const std::string& cls, const std::string& operation, const std::string& label);

 private:
  Scene& scene_;
  GameObject& controllers_;
};

}  // namespace ballast
