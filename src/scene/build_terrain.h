#pragma once

#include <string>

namespace ballast {

class GameObject;
class Scene;

// The two seas' terrain objects, each tagged "Terrain", with their port objects as children.
struct Terrains {
  GameObject* black = nullptr;  // "terBlack"
  GameObject* barents = nullptr;  // "terBar"
  GameObject *nov = nullptr, *sev = nullptr, *ods = nullptr, *mur = nullptr, *arh = nullptr, *vara = nullptr;
};

// Builds "terBlack" (inactive, placed for Novorossiysk) and "terBar" (active, placed for Murmansk) from the
// heightmaps under assetDir/terrain; false with a message naming the file when one is missing or unreadable,
// and then nothing is added to the scene.
bool buildTerrains(Scene& scene, Terrains& out, std::string& error, const std::string& assetDir = BALLAST_ASSET_DIR);

// The ground height under a point (x, z) of a terrain object's own frame, in that frame; 0 without a terrain collider.
float terrainHeightAt(const GameObject& terrain, float x, float z);

}  // namespace ballast
