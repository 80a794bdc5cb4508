/*
 * Maps names to drawing functions for the whole process; the map is built on first use, so static
 * initialisers can register, and a repeated name replaces the earlier function.
 */
#include "platform/picture_book.h"

#include <unordered_map>

namespace ballast {

namespace {
std::unordered_map<std::string, PictureMaker>& book() {
  static std::unordered_map<std::string, PictureMaker> pictures;
  return pictures;
}
}  // namespace

void addPicture(const std::string& name, PictureMaker make) { book()[name] = make; }

bool drawPicture(const std::string& name, Texture2D& out) {
  auto it = book().find(name);
  if (it == book().end()) return false;
  it->second(out);
  return true;
}

}  // namespace ballast
