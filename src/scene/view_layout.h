#pragma once

#include "platform/world_math.h"

namespace ballast {

class GameObject;
class WidgetFactory;

// The view buttons sit in a row along the bottom, between the compass and the speed panel (clear of it on a 4:3
// screen too); the buttons of a view's own controls (binoculars, zoom, gun sight) sit above the button of that view.
inline const Vec2 kViewButton{88, 88};
inline constexpr float kViewRowX = 490, kViewRowStep = 90, kViewRowY = 70;
inline const Vec2 kAroundSlot{kViewRowX, kViewRowY};
inline const Vec2 kTowerSlot{kViewRowX + kViewRowStep, kViewRowY};
inline const Vec2 kPeriscopeSlot{kViewRowX + 2 * kViewRowStep, kViewRowY};
inline const Vec2 kGunSlot{kViewRowX + 3 * kViewRowStep, kViewRowY};
inline const Vec2 kMashSlot{kViewRowX + 4 * kViewRowStep, kViewRowY};
inline const Vec2 kBinocularSlot{kTowerSlot.x, kViewRowY + kViewRowStep};
inline const Vec2 kZoomSlot{kPeriscopeSlot.x, kViewRowY + kViewRowStep};
inline const Vec2 kGunZoomSlot{kGunSlot.x, kViewRowY + kViewRowStep};

// A round button in the view row (slots in canvas units from the lower-left corner) with its engraved icon,
// calling a ButtonManager operation.
GameObject& viewButton(WidgetFactory& ui, GameObject& row, const char* name, Vec2 slot, const char* icon,
                       const char* operation);
// A full-screen surface that takes the touches of a view; what it carries lets them through.
GameObject& viewSurface(WidgetFactory& ui, GameObject& canvas, const char* name);
// Lets touches through a widget to what lies under it.
void passThrough(GameObject& o);
// A round glass of the given picture in the middle of a view panel, with black bars at both sides.
void eyepiece(WidgetFactory& ui, GameObject& panel, const char* sprite);
// Puts a full-screen view panel just above the surface that turns the view, under every control.
void lowerToViewLayer(GameObject& panel);

}  // namespace ballast
