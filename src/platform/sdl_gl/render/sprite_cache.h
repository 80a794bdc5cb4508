#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl_gl/render/ui_geometry.h"

namespace ballast::render {

// Interface pictures by name, loaded once from the asset folder's ui/ pictures into GL textures.
class SpriteCache : public SpriteSource {
 public:
  explicit SpriteCache(std::string folder) : folder_(std::move(folder)) {}
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;
  ~SpriteCache() override;
  int spriteKey(const std::string& name) override;
  OpaqueCore opaqueCore(int key) const override { return cores_[static_cast<size_t>(key - kFirstKey)]; }
  // The GL texture of a key from spriteKey.
  unsigned texture(int key) const { return textures_[static_cast<size_t>(key - kFirstKey)]; }
  // The first key a picture gets (after the glyph atlas).
  static constexpr int kFirstKey = kGlyphTexture + 1;

 private:
  std::string folder_;
  std::unordered_map<std::string, int> keys_;
  std::vector<unsigned> textures_;
  std::vector<OpaqueCore> cores_;
};

}  // namespace ballast::render
