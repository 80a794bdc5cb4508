#pragma once

namespace ballast {

// Names the global map's pictures (the two charts, the backgrounds and the markers drawn in code).
void defineMapPictures();

}  // namespace ballast
