#pragma once

#include "platform/mesh_builder.h"

namespace ballast {

// A periscope's tube, thick enough to be seen standing on the tower from a distance.
constexpr float kPeriscopeRadius = 0.015f;

// The lines of one boat class's hull and casing, world units; the hull is centred on its own origin, bow to +z.
struct HullLines {
  float length, beam, height;
  float bowFullness;  // 0 a fine bow .. 1 a blunt round one
  float sheer;        // how far the casing's top rises at the bow, in hull heights
  float casingWidth;  // the casing's deck, in beams
};

// The conning tower of one class: a round or oval drum, or a faired streamlined one, standing on the casing.
struct TowerLines {
  float length, width, height;  // world units; height above the casing's deck
  float squareness;             // 2 round or oval .. 4 nearly a box with round corners
  float aftStretch;             // 1 symmetric; more draws the after end out into a fairing
  float flare;                  // how much wider the foot is where it meets the casing
  float screen;                 // height of the bridge screen round the front of the top, 0 none; kept low, as
                                // the view from the tower looks out over it
  int periscopes;               // periscope standards on the tower's top, 1 or 2
};

// The hull's height above its axis at the deck amidships, where fitted guns stand.
float deckHeight(const HullLines& h);

// The round hull in two colours, split at the boot-topping line, with a bow and a stern of the class's lines.
void addHull(MeshBuilder& m, const HullLines& h, Color topsides, Color bottom);

// The flat-topped casing along the hull, rising to the bow with the sheer; hard edged.
void addCasing(MeshBuilder& m, const HullLines& h, Color deck, Color sides);

// The tower in its own frame (origin on the deck at its middle): drum, bridge deck, screen, rails and the fixed
// periscope standards; the trained periscope itself stands apart, this far aft of the middle.
void addTower(MeshBuilder& m, const TowerLines& t, float periscopeAft, Color steel, Color deck, Color rail);

// A guard bar round a screw turning about z at the given centre, from the hull above it round the outboard side
// (side -1 port, +1 starboard, 0 a single screw guarded below).
void addScrewGuard(MeshBuilder& m, Vec3 screw, float radius, float side, Color color);

// A three-bladed screw about z at the origin.
void addScrew(MeshBuilder& m, float radius, Color color);

}  // namespace ballast
