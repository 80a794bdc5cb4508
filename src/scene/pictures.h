#pragma once

#include "platform/painter.h"

namespace ballast {

// Names the pictures of the main menu, the dock and the tutorial, all drawn in code.
void addMenuPictures();
void addDockPictures();
void addTutorialPictures();

// A submarine seen from the side on the surface, bow to the right: hull, casing, tower and periscope.
void paintSubmarine(Painter& p, Vec2 waterlineBow, float length, Color32 colour);

}  // namespace ballast
