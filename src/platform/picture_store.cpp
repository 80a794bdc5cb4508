/*
 * Keeps a maker for each name and runs it at most once, in find(); the pointers returned stay
 * valid as long as the store lives.
 */
#include "platform/picture_store.h"

#include <cstdio>

namespace ballast {

PictureStore& PictureStore::instance() {
  static PictureStore store;
  return store;
}

void PictureStore::define(const std::string& name, std::function<void(Texture2D&)> draw) {
  Entry& e = entries_[name];
  // The first definition of a name wins, whether drawn or from a file.
  if (e.make) return;
  e.make = [draw = std::move(draw)](Texture2D& t) {
    draw(t);
    return t.width > 0 && t.height > 0 && t.pixels.size() == static_cast<size_t>(t.width) * t.height;
  };
}

void PictureStore::defineFile(const std::string& name, const std::string& assetPath) {
  Entry& e = entries_[name];
  if (e.make) return;
  e.make = [path = std::string(BALLAST_ASSET_DIR) + "/" + assetPath](Texture2D& t) {
    std::string error;
    if (loadTexture(path, t, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  };
}

const Texture2D* PictureStore::find(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (!e.tried) {
    // Set before the maker runs, so a failed picture stays null and is not tried again.
    e.tried = true;
    auto t = std::make_unique<Texture2D>();
    if (e.make(*t)) e.picture = std::move(t);
  }
  return e.picture.get();
}

}  // namespace ballast
