#pragma once

namespace ballast {

// The depth needle's rotation in degrees for a depth in world units below the surface.
constexpr float depthNeedleAngle(float depth) { return depth * -44 + 140; }

}  // namespace ballast
