#pragma once

#include <memory>
#include <vector>

#include "platform/mesh.h"

namespace ballast {

// The kinds of ship the templates are drawn as.
enum class ShipModelKind { cargo, collier, armedCargo, liner, hospital, minesweeper, destroyer, cruiser };

// A ship's model in its own frame, with the places the template hangs its parts on.
struct ShipModel {
  std::shared_ptr<Mesh> mesh;
  float length = 0, beam = 0;
  float waterline = 0;        // local height of the waterline
  float keel = 0, deck = 0;   // local heights of the keel and of the main deck amidships
  std::vector<Vec3> funnelTops;
  std::vector<Vec3> fireSpots;  // three places on deck where fires break out
  Vec3 gunMount{0.0f};          // the armed cargo ship's gun platform
};

// The model of a kind of ship whose waterline lies at the given local height.
ShipModel shipModel(ShipModelKind kind, float waterline);
// A ship's propeller of the given radius, blades in the x-y plane.
std::shared_ptr<Mesh> shipPropellerMesh(float radius);
// The armed cargo ship's light gun: a pedestal and a barrel along z.
std::shared_ptr<Mesh> shipGunMesh();

}  // namespace ballast
