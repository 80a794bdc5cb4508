#include "shell/black_image.h"

namespace ballast {

void BlackImage::registerIn(Registry& r) { BALLAST_REGISTER_FIELDS(r, BlackImage, BLACK_IMAGE_FIELDS); }

}  // namespace ballast
