#pragma once

#include <string>

#include "platform/texture.h"

namespace ballast {

// Draws one picture into a texture.
using PictureMaker = void (*)(Texture2D& out);

// Names a picture drawn in code; widgets show it by that sprite name when the asset folder has no such file.
void addPicture(const std::string& name, PictureMaker make);
// Draws the named picture; false when no picture of that name was added.
bool drawPicture(const std::string& name, Texture2D& out);

}  // namespace ballast
