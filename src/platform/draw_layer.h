#pragma once

#include <cstdint>

namespace ballast {

// Which cameras draw an object: each object sits on one layer, each camera draws a set of layers.
enum class DrawLayer : uint8_t {
  World = 0,       // the sea, the boats, the coast: every camera
  TacticalMap = 1  // marks that only the tactical map's top view shows
};

// A set of layers, one bit per layer.
using LayerMask = uint32_t;

// The mask holding just one layer.
constexpr LayerMask layerBit(DrawLayer layer) { return LayerMask{1} << static_cast<unsigned>(layer); }

// Every layer.
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Every layer but one.
constexpr LayerMask allLayersBut(DrawLayer layer) { return kAllLayers & ~layerBit(layer); }

}  // namespace ballast
