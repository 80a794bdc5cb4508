#pragma once

#include "maps/chart_frame.h"
#include "platform/game_object.h"
#include "platform/ui/widgets.h"

namespace ballast {

// A chart child's position measured from the chart's centre (children are anchored at its lower-left corner).
inline Vec3 chartLocal(const GameObject& o) {
  const Widget* w = o.get<Widget>();
  return w ? Vec3(w->anchoredPosition.x - kChartCentre.x, w->anchoredPosition.y - kChartCentre.y, 0) : Vec3(0.0f);
}

// Places a chart child at a position measured from the chart's centre.
inline void setChartLocal(GameObject& o, Vec3 local) {
  if (Widget* w = o.get<Widget>()) w->anchoredPosition = Vec2(local.x + kChartCentre.x, local.y + kChartCentre.y);
}

// A widget's anchored position as a point (z 0).
inline Vec3 anchoredOf(const GameObject& o) {
  const Widget* w = o.get<Widget>();
  return w ? Vec3(w->anchoredPosition, 0) : Vec3(0.0f);
}

// Sets a widget's anchored position from a point.
inline void setAnchored(GameObject& o, Vec3 p) {
  if (Widget* w = o.get<Widget>()) w->anchoredPosition = Vec2(p);
}

}  // namespace ballast
