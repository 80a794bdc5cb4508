/*
 * Works out where widgets lie on the canvas, which one is under the pointer and which bound
 * operations a press, drag or lift calls. Rectangles come from recursion up the parents and hits
 * from a walk down the children, both in canvas units. pointerDown remembers the handling object
 * in pressed_; pointerMove and pointerUp act on that object wherever the pointer has gone, and
 * pointerUp clears it.
 */
#include "platform/ui/ui_system.h"

#include <cmath>

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ballast {

namespace {
// The nearest object at or above a widget that handles presses.
GameObject* handlerOf(GameObject* o) {
  // A press on a button's label hits the text child, and the climb finds the button above it. Null
  // in gives null out, so a hitTest that found nothing can be passed straight in.
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (o->get<Button>() || o->get<Toggle>() || o->get<Slider>() || o->get<Dropdown>() || o->get<PointerEvents>())
      return o;
  }
  return nullptr;
}

}  // namespace

bool isInteractable(const GameObject& o) {
  if (auto* b = o.get<Button>()) return b->interactable;
  if (auto* t = o.get<Toggle>()) return t->interactable;
  if (auto* s = o.get<Slider>()) return s->interactable;
  if (auto* d = o.get<Dropdown>()) return d->interactable;
  return true;
}

void UiSystem::setCanvas(GameObject* canvas) { canvas_ = canvas; }

float UiSystem::scale() const {
  const Screen& s = scene_.screen();
  Vec2 ref{1920, 1080};
  float match = 0.5f;
  if (GameObject* c = canvas_.get()) {
    if (auto* cv = c->get<Canvas>()) {
      ref = cv->referenceSize;
      match = cv->matchWidthOrHeight;
    }
  }
  // Blending the logarithms treats stretching and shrinking alike: at twice the reference width
  // and half its height, a match of 0.5 blends 1 and -1 to 0, a scale of 1, where blending the
  // plain ratios would give 1.25. The floor of 1 pixel keeps the logarithm finite.
  const float w = std::log2(std::max(1, s.width) / ref.x);
  const float h = std::log2(std::max(1, s.height) / ref.y);
  return std::exp2(w + (h - w) * match);
}

Vec2 UiSystem::canvasSize() const {
  const Screen& s = scene_.screen();
  return Vec2(static_cast<float>(s.width), static_cast<float>(s.height)) / scale();
}

CanvasRect UiSystem::rectOf(const GameObject& widget) const {
  const Transform* parent = widget.transform().parent();
  CanvasRect p{Vec2(0.0f), canvasSize()};
  if (&widget == canvas_.get() || !parent) return p;
  p = rectOf(parent->gameObject());
  const Widget* w = widget.get<Widget>();
  if (!w) return p;
  const Vec2 aMin = p.min + p.size * w->anchorMin;
  const Vec2 aMax = p.min + p.size * w->anchorMax;
  // Offsets and sizes are in the parent's own units, which its scale and those above it stretch.
  Vec2 inherited(1.0f);
  for (const Transform* t = parent; t && &t->gameObject() != canvas_.get(); t = t->parent())
    inherited *= Vec2(t->localScale());
  const Vec3 ls = widget.transform().localScale();
  // With both anchors at 0.5 the parent adds nothing and sizeDelta is the whole size; with anchors
  // 0 and 1 in a parent 1920 wide, a sizeDelta of -20 gives 1900, before the widget's own scale.
  const Vec2 size = (aMax - aMin + w->sizeDelta * inherited) * Vec2(ls.x, ls.y);
  const Vec2 pivotAt = aMin + (aMax - aMin) * w->pivot + w->anchoredPosition * inherited;
  return CanvasRect{pivotAt - size * w->pivot, size};
}

GameObject* UiSystem::hitIn(GameObject& at, Vec2 point, std::string_view layer) const {
  GameObject* found = nullptr;
  // A widget that takes no touches itself still has its children searched, and they may lie
  // outside its rectangle.
  if (const Widget* w = at.get<Widget>(); w && w->raycastTarget && (layer.empty() || w->layer == layer)) {
    const Image* img = at.get<Image>();
    const bool drawn = (img && img->visible) || at.get<Text>();
    if (drawn && rectOf(at).contains(point)) found = &at;
  }
  // later siblings are drawn over earlier ones
  for (Transform* t : at.transform().children()) {
    GameObject& c = t->gameObject();
    if (!c.activeSelf() || c.isDestroyed()) continue;
    if (GameObject* hit = hitIn(c, point, layer)) found = hit;
  }
  return found;
}

GameObject* UiSystem::hitTest(Vec2 screen, std::string_view layer) const {
  GameObject* c = canvas_.get();
  if (!c || !c->activeInHierarchy()) return nullptr;
  return hitIn(*c, toCanvas(screen), layer);
}

bool UiSystem::fire(const Binding& b) const {
  GameObject* o = b.target.get();
  if (!o || b.operation.empty()) return false;
  Component* c = o->getByClass(b.className);
  if (!c) return false;
  return Registry::instance().call(*c, b.operation);
}

void UiSystem::pointerDown(Vec2 screen) {
  InputState& in = scene_.input();
  in.pointer = screen;
  in.pointerHeld = true;
  GameObject* h = handlerOf(hitTest(screen));
  // Stored even when null or not interactable, so nothing is left over from an earlier press.
  pressed_ = h;
  if (!h || !isInteractable(*h)) return;
  if (auto* pe = h->get<PointerEvents>()) fire(pe->onDown);
}

void UiSystem::pointerMove(Vec2 screen) {
  InputState& in = scene_.input();
  in.pointer = screen;
  GameObject* h = pressed_.get();
  if (!h || !in.pointerHeld || !isInteractable(*h)) return;
  if (auto* s = h->get<Slider>()) {
    const CanvasRect r = rectOf(*h);
    // A slider of no width reads as its minimum. From 1 to 10, a pointer 0.37 of the way along
    // gives 4.33, or 4 with wholeNumbers.
    const float t = r.size.x > 0 ? (toCanvas(screen).x - r.min.x) / r.size.x : 0;
    s->value = s->minValue + (s->maxValue - s->minValue) * std::fmin(1.0f, std::fmax(0.0f, t));
    if (s->wholeNumbers) s->value = std::round(s->value);
    fire(s->onValueChanged);
  }
  if (auto* pe = h->get<PointerEvents>()) fire(pe->onDrag);
}

void UiSystem::pointerUp(Vec2 screen) {
  InputState& in = scene_.input();
  in.pointer = screen;
  in.pointerHeld = false;
  GameObject* h = pressed_.get();
  // Cleared before any operation is called, so those operations already find pressed() null.
  pressed_ = nullptr;
  if (!h || !isInteractable(*h)) return;
  if (auto* pe = h->get<PointerEvents>()) fire(pe->onUp);
  if (handlerOf(hitTest(screen)) != h) return;  // lifted elsewhere: no click
  if (auto* b = h->get<Button>()) fire(b->onClick);
  if (auto* t = h->get<Toggle>()) {
    t->isOn = !t->isOn;
    fire(t->onValueChanged);
  }
  if (auto* d = h->get<Dropdown>(); d && !d->options.empty()) {
    // Each click steps to the next option and wraps: with three options 0, 1, 2, then 0 again.
    d->value = (d->value + 1) % static_cast<int>(d->options.size());
    fire(d->onValueChanged);
  }
  if (auto* pe = h->get<PointerEvents>()) fire(pe->onClick);
}

}  // namespace ballast
