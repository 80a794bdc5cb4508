#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace ballast {

// A controller operation to call on an event: the component of a class on an object, by operation name.
struct Binding {
  Ref<GameObject> target;
  std::string className;
  std::string operation;
  bool empty() const { return operation.empty(); }
};

// The root of the interface: a reference size in canvas units scaled to the window.
class Canvas : public ComponentOf<Canvas> {
 public:
  std::string_view className() const override { return "Canvas"; }
  Vec2 referenceSize{1920, 1080};
  // 0 scales with the width, 1 with the height, between them a blend.
  float matchWidthOrHeight = 0.5f;
};

// A widget's rectangle in its parent's: anchors and pivot as fractions, position and size in canvas units.
class Widget : public ComponentOf<Widget> {
 public:
  std::string_view className() const override { return "Widget"; }
  void remapReferences(const ObjectMap&) override {}
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100, 100};
  // Touch areas are found by layer ("dragable").
  std::string layer;
  // Whether a touch can land on this widget.
  bool raycastTarget = true;
  // Sets anchors and pivot to one point of the parent (0..1 each).
  void anchorAt(Vec2 anchor) { anchorMin = anchorMax = pivot = anchor; }
};

// A coloured picture; the sprite names a picture the renderer draws.
class Image : public ComponentOf<Image> {
 public:
  std::string_view className() const override { return "Image"; }
  Color color{1, 1, 1, 1};
  std::string sprite;
  bool visible = true;  // the image part's own enabled flag
  float fillAmount = 1;  // horizontal fill of bars, 0..1
};

// A text line or block.
class Text : public ComponentOf<Text> {
 public:
  std::string_view className() const override { return "Text"; }
  enum class Align { Left, Center, Right };
  std::string text;
  float fontSize = 36;
  Color color{1, 1, 1, 1};
  Align align = Align::Center;
  // Lines start at the top of the rectangle rather than being centred in it (a list that grows).
  bool alignTop = false;
  // A rim drawn around every letter so the text reads on any background; none while transparent.
  Color outline{0, 0, 0, 0};
  // A plate drawn behind the letters, as large as the text itself, shown only while there is text.
  Color plate{0, 0, 0, 0};
};

// A pressable button.
class Button : public ComponentOf<Button> {
 public:
  std::string_view className() const override { return "Button"; }
  void remapReferences(const ObjectMap& m) override { m.remapField(onClick.target); }
  bool interactable = true;
  Binding onClick;
};

// A slider between two values.
class Slider : public ComponentOf<Slider> {
 public:
  std::string_view className() const override { return "Slider"; }
  void remapReferences(const ObjectMap& m) override { m.remapField(onValueChanged.target); }
  bool interactable = true;
  float value = 0, minValue = 0, maxValue = 1;
  // The value moves in whole steps (a time scale of 1 to 10, not 4.37).
  bool wholeNumbers = false;
  Binding onValueChanged;
};

// A drop-down list of options.
class Dropdown : public ComponentOf<Dropdown> {
 public:
  std::string_view className() const override { return "Dropdown"; }
  void remapReferences(const ObjectMap& m) override { m.remapField(onValueChanged.target); }
  bool interactable = true;
  std::vector<std::string> options;
  int value = 0;
  Binding onValueChanged;
};

// An on/off switch.
class Toggle : public ComponentOf<Toggle> {
 public:
  std::string_view className() const override { return "Toggle"; }
  void remapReferences(const ObjectMap& m) override { m.remapField(onValueChanged.target); }
  bool interactable = true;
  bool isOn = false;
  Binding onValueChanged;
};

// Pointer events of a widget bound to controller operations.
class PointerEvents : public ComponentOf<PointerEvents> {
 public:
  std::string_view className() const override { return "PointerEvents"; }
  void remapReferences(const ObjectMap& m) override {
    m.remapField(onDown.target);
    m.remapField(onUp.target);
    m.remapField(onClick.target);
    m.remapField(onDrag.target);
  }
  Binding onDown, onUp, onClick, onDrag;
};

// Whether a widget's button, toggle, slider or drop-down takes input (true for a widget without one).
bool isInteractable(const GameObject& o);

}  // namespace ballast
