#pragma once

#include <string>

#include "platform/game_object.h"
#include "platform/object_ref.h"
#include "platform/ui/widgets.h"

namespace ballast {

// Sets the text part of a widget; a missing widget, or a null text (a language outside 0..4), changes nothing.
inline void setWidgetText(GameObject* o, const char* text) {
  if (!o || !text) return;
  if (auto* t = o->get<Text>()) t->text = text;
}
inline void setWidgetText(GameObject* o, const std::string& text) { setWidgetText(o, text.c_str()); }
inline void setWidgetText(const Ref<GameObject>& o, const char* text) { setWidgetText(o.get(), text); }
inline void setWidgetText(const Ref<GameObject>& o, const std::string& text) { setWidgetText(o.get(), text.c_str()); }

// The rectangle of a widget that may be missing, or null.
inline Widget* widgetOf(const Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g ? g->get<Widget>() : nullptr;
}

// Shows or hides an object that may be missing.
inline void setShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

}  // namespace ballast
