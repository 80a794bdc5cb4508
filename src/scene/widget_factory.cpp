/*
 * Builds on-screen controls as scene objects, each created under a given parent and returned by
 * reference so the caller can go on adding to it. Buttons, sliders and toggles start as an image
 * and gain their own component on top, with captions added as child text objects. Their events are
 * bound by class and operation name to the shared controllers object, while pointer events are
 * bound to a target the caller picks.
 */
#include "scene/widget_factory.h"

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// Labels on buttons and toggles take this share of the button's height.
constexpr float kLabelShare = 0.45f;
// Engraving ink for labels on the ivory buttons.
constexpr Color kInk{0.13f, 0.1f, 0.07f, 1};
}

// Relies on the label being the control's first child, which holds for toggles and captioned
// buttons because the text is added before the caller gets the control. A button made with an
// empty label gets no child here, so don't ask for its label.
GameObject& labelOf(GameObject& control) { return control.transform().children().front()->gameObject(); }

GameObject& WidgetFactory::image(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                 const std::string& sprite, Color color) {
  GameObject& o = scene_.create(std::move(name), &parent);
  auto& w = o.add<Widget>();
  w.anchorAt(anchor);
  w.anchoredPosition = position;
  w.sizeDelta = size;
  auto& img = o.add<Image>();
  img.sprite = sprite;
  img.color = color;
  return o;
}

GameObject& WidgetFactory::text(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                const std::string& label, float fontSize, Color color) {
  GameObject& o = scene_.create(std::move(name), &parent);
  auto& w = o.add<Widget>();
  w.anchorAt(anchor);
  w.anchoredPosition = position;
  w.sizeDelta = size;
  // Text lies over the control it names, so it must not catch the touches meant for that control.
  w.raycastTarget = false;
  auto& t = o.add<Text>();
  t.text = label;
  t.fontSize = fontSize;
  t.color = color;
  return o;
}

GameObject& WidgetFactory::button(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                  const std::string& sprite, const std::string& cls, const std::string& operation,
                                  const std::string& label, Color color) {
  GameObject& o = image(parent, std::move(name), anchor, position, size, sprite, color);
  auto& b = o.add<Button>();
  b.onClick = Binding{&controllers_, cls, operation};
  // The label spans the whole button and its size follows the height: a button 80 high gets text
  // of size 36.
  if (!label.empty()) text(o, "Text", Vec2(0.5f), Vec2(0.0f), size, label, size.y * kLabelShare, kInk);
  return o;
}

void WidgetFactory::onPointer(GameObject& widget, GameObject& target, const std::string& cls,
                              const std::string& down, const std::string& drag) {
  auto& pe = widget.add<PointerEvents>();
  // An empty operation name leaves that event unbound, so a widget can react to presses alone or
  // drags alone.
  if (!down.empty()) pe.onDown = Binding{&target, cls, down};
  if (!drag.empty()) pe.onDrag = Binding{&target, cls, drag};
}

GameObject& WidgetFactory::slider(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                  const std::string& cls, const std::string& operation) {
  GameObject& o = image(parent, std::move(name), anchor, position, size, "bar_frame");
  auto& s = o.add<Slider>();
  s.onValueChanged = Binding{&controllers_, cls, operation};
  return o;
}

GameObject& WidgetFactory::toggle(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                                  const std::string& cls, const std::string& operation, const std::string& label) {
  GameObject& o = image(parent, std::move(name), anchor, position, size, "button_rect");
  auto& t = o.add<Toggle>();
  // For a 200 by 40 toggle the label is 160 wide and shifted 20 to the right, leaving a 40 square
  // free at the left.
  t.onValueChanged = Binding{&controllers_, cls, operation};
  // the switch's box sits at the left end; its label fills the rest
  text(o, "Label", Vec2(0.5f), Vec2(size.y * 0.5f, 0), Vec2(size.x - size.y, size.y), label, size.y * kLabelShare,
       kInk);
  return o;
}

}  // namespace ballast
