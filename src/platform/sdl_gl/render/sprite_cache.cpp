#include "platform/sdl_gl/render/sprite_cache.h"

#include "platform/sdl_gl/render/gl_api.h"
#include "platform/picture_store.h"
#include "platform/texture.h"

namespace ballast::render {

SpriteCache::~SpriteCache() {
  if (!textures_.empty()) gl::DeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

int SpriteCache::spriteKey(const std::string& name) {
  if (auto it = keys_.find(name); it != keys_.end()) return it->second;
  // pictures made at run time come first, then the interface's picture files
  Texture2D file;
  const Texture2D* made = PictureStore::instance().find(name);
  std::string error;
  // a missing picture is remembered, so it is looked for once and drawn as a plain rectangle
  if (!made && !loadTexture(folder_ + "/" + name + ".png", file, error)) return keys_[name] = -1;
  const Texture2D& picture = made ? *made : file;
  unsigned id = 0;
  gl::GenTextures(1, &id);
  gl::BindTexture(GL_TEXTURE_2D, id);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
  gl::GenerateMipmap(GL_TEXTURE_2D);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textures_.push_back(id);
  cores_.push_back(findOpaqueCore(picture.pixels.data(), picture.width, picture.height));
  return keys_[name] = kFirstKey + static_cast<int>(textures_.size()) - 1;
}

}  // namespace ballast::render
