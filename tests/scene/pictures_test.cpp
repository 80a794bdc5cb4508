/*
 * Builds the real scene over a throwaway prefs store and gathers the picture names its interface
 * uses, from the Image components in the object tree and from name fields of Menu and Office. Each
 * distinct name must then resolve to a PNG in the asset folder or, failing that, to a picture in
 * the PictureStore with visible pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/scratch_dir.h"
#include "dock/office.h"
#include "platform/picture_store.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"
#include "scene/build_scene.h"
#include "shell/menu.h"

namespace ballast {
namespace {

// Walks the subtree depth first; the set merges a sprite used by several images into one check.
void spritesUnder(const GameObject& o, std::set<std::string>& out) {
  if (const auto* img = o.get<Image>(); img && !img->sprite.empty()) out.insert(img->sprite);
  for (const Transform* c : o.transform().children()) spritesUnder(c->gameObject(), out);
}

// Every picture the interface names is an asset file or drawn in code, so nothing shows as a blank rectangle.
TEST(Pictures, EveryPictureTheScreensNameExists) {
  ScratchDir dir;
  PrefStore store(dir.path() + "/career.db");
  Scene scene;
  // The scene keeps a pointer to the store, so the store is declared first and destroyed last.
  scene.setPrefs(&store);
  std::string error;
  ASSERT_TRUE(buildScene(scene, error)) << error;
  std::set<std::string> names;
  spritesUnder(scene.root(), names);
  const Menu& menu = *scene.find("scrObj")->get<Menu>();
  const Office& office = *scene.find("scrObj")->get<Office>();
  // The walk sees just the sprites that images hold right after the build; these fields name
  // further pictures.
  for (const std::string* s : {&menu.fon1, &menu.fon2, &menu.fon3, &menu.fon4, &menu.fon5, &menu.fon6, &menu.fon7,
                               &menu.fon8, &menu.globalMap, &menu.tactikMap, &menu.yakor, &menu.pens, &menu.direct,
                               &office.taskSprite, &office.warSprite, &office.rus, &office.imPul, &office.im37,
                               &office.im47, &office.im57, &office.can75, &office.boats, &office.kondEl,
                               &office.minMashKond, &office.rulevoiKond, &office.stMashSoderg})
    names.insert(*s);
  for (const std::string& name : names) {
    if (std::filesystem::exists(std::string(BALLAST_ASSET_DIR) + "/ui/" + name + ".png")) continue;
    const Texture2D* picture = PictureStore::instance().find(name);
    ASSERT_TRUE(picture) << "no picture named " << name;
    EXPECT_GT(picture->width, 0) << name;
    bool painted = false;
    // One pixel with alpha above zero is enough.
    for (const Color32& c : picture->pixels) painted = painted || c.a > 0;
    EXPECT_TRUE(painted) << name << " is blank";
  }
}

}  // namespace
}  // namespace ballast
