#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/texture.h"

namespace ballast {

// Pictures by name, shared by the rules (which read their pixels) and the renderer: each is drawn by code
// or read from the asset folder the first time it is asked for, and kept for the rest of the run.
class PictureStore {
 public:
  // The one store of the process.
  static PictureStore& instance();
  // Names a picture that code draws into a blank texture; drawing it again replaces nothing already made.
  void define(const std::string& name, std::function<void(Texture2D&)> draw);
  // Names a picture read from a PNG at a path under the asset folder.
  void defineFile(const std::string& name, const std::string& assetPath);
  // The picture of a name, made on first use; null for an unknown name or a file that cannot be read.
  const Texture2D* find(const std::string& name);

 private:
  struct Entry {
    std::function<bool(Texture2D&)> make;
    std::unique_ptr<Texture2D> picture;
    bool tried = false;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace ballast
