#include "shell/black_image.h"

#include "platform/registry_macros.h"

namespace ballast {

bool BlackImage::black;

void BlackImage::registerIn(Registry& r) { BALLAST_STATIC(r, BlackImage, black); }

}  // namespace ballast
