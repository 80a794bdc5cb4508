#pragma once

#include "platform/world_math.h"

namespace ballast {

class Scene;

// Script pointer input: the interface gets the event at once, and the scene's input state shows it
// as touch 0 to the frames that follow, as a finger on the screen would.
void scriptPointerDown(Scene& scene, Vec2 screen);
// The held pointer moved to a screen point.
void scriptPointerMove(Scene& scene, Vec2 screen);
// The pointer was lifted at a screen point.
void scriptPointerUp(Scene& scene, Vec2 screen);

}  // namespace ballast
