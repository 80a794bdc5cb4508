#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/sdl_gl/render/ui_geometry.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "sea_scene.h"

namespace ballast::render {
namespace {

// Pictures by name without a GPU, 100 texels square: "gauge" (see-through in its middle), "plate" (opaque),
// "panel" (opaque but for a rim a fiftieth wide) and "badge" (opaque only in its middle fifth) exist, nothing else does.
class FakeSprites : public SpriteSource {
 public:
  int spriteKey(const std::string& name) override {
    for (int i = 0; i < 4; ++i)
      if (name == kNames[i]) return 2 + i;
    return -1;
  }
  OpaqueCore opaqueCore(int key) const override {
    const float rim[4] = {0.5f, 0, 0.02f, 0.4f};
    const float r = rim[key - 2];
    return {Vec2(r), Vec2(1 - r), Vec2(100)};
  }
  static constexpr const char* kNames[4] = {"gauge", "plate", "panel", "badge"};
};

class UiGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(atlas.init(error)) << error;
    scene.screen().width = 1920;
    scene.screen().height = 1080;
    canvas = &scene.create("Canvas");
    canvas->add<Canvas>();
    scene.ui().setCanvas(canvas);
  }
  GameObject& image(const std::string& name, Vec2 position, Vec2 size, const std::string& sprite = "") {
    GameObject& o = testing::widget(scene, *canvas, name, {0, 0}, position, size);
    o.add<Image>().sprite = sprite;
    return o;
  }
  // The corners the first quad of a batch covers, lower left and upper right.
  std::pair<Vec2, Vec2> bounds(int firstVertex) const {
    Vec2 lo(1e9f), hi(-1e9f);
    for (int i = firstVertex; i < firstVertex + 6; ++i) {
      lo = glm::min(lo, geometry.vertices()[static_cast<size_t>(i)].position);
      hi = glm::max(hi, geometry.vertices()[static_cast<size_t>(i)].position);
    }
    return {lo, hi};
  }
  // Quads of letters: atlas quads whose corners differ in texture coordinates (plain ones do not).
  int glyphQuads() const {
    int n = 0;
    for (const UiBatch& b : geometry.batches()) {
      if (b.texture != kGlyphTexture) continue;
      for (int q = b.firstVertex; q < b.firstVertex + b.vertexCount; q += 6)
        n += geometry.vertices()[static_cast<size_t>(q)].uv != geometry.vertices()[static_cast<size_t>(q) + 2].uv;
    }
    return n;
  }
  void build() { geometry.build(scene, atlas, sprites); }

  std::string error;
  GlyphAtlas atlas;
  FakeSprites sprites;
  Scene scene;
  GameObject* canvas = nullptr;
  UiGeometry geometry;
};

TEST_F(UiGeometryTest, PicturesInSiblingOrderWithFillAndRotationAndNothingHidden) {
  image("gauge", {100, 100}, {200, 100}, "gauge");
  GameObject& bar = image("bar", {100, 300}, {400, 50}, "no_such_file");
  bar.get<Image>()->fillAmount = 0.25f;
  GameObject& turned = image("turned", {1000, 500}, {200, 100});
  turned.get<Widget>()->pivot = {0.5f, 0.5f};
  turned.transform().setLocalEulerAngles({0, 0, 90});
  image("off", {0, 0}, {50, 50}).get<Image>()->visible = false;
  image("inactive", {0, 0}, {50, 50}).setActive(false);
  build();
  ASSERT_EQ(geometry.vertices().size(), 18u);  // three quads: the hidden ones add none
  const auto& batches = geometry.batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].texture, 2);  // the picture that exists
  EXPECT_EQ(batches[1].texture, kGlyphTexture);  // the missing one is a plain rectangle, then the next
  const auto [gLo, gHi] = bounds(0);
  EXPECT_EQ(gLo, Vec2(100, 100));
  EXPECT_EQ(gHi, Vec2(300, 200));
  const auto [bLo, bHi] = bounds(6);
  EXPECT_FLOAT_EQ(bHi.x - bLo.x, 100);  // a quarter of 400
  // a quarter turn about its centre (1000, 500) makes the 200 × 100 rectangle stand 100 × 200
  const auto [tLo, tHi] = bounds(12);
  EXPECT_NEAR(tLo.x, 950, 1e-3);
  EXPECT_NEAR(tHi.x, 1050, 1e-3);
  EXPECT_NEAR(tLo.y, 400, 1e-3);
  EXPECT_NEAR(tHi.y, 600, 1e-3);
  // counter-clockwise, as a positive roll turns: the lower-left corner swings to the lower right
  EXPECT_NEAR(geometry.vertices()[12].position.x, 1050, 1e-3);
  EXPECT_NEAR(geometry.vertices()[12].position.y, 400, 1e-3);
}

TEST_F(UiGeometryTest, ControlsShowTheirState) {
  GameObject& slider = testing::widget(scene, *canvas, "slider", {0, 0}, {0, 0}, {1000, 40});
  Slider& s = slider.add<Slider>();
  auto handleX = [&] {
    build();
    const auto [lo, hi] = bounds(static_cast<int>(geometry.vertices().size()) - 6);
    return (lo.x + hi.x) / 2;
  };
  s.value = 0.2f;
  EXPECT_NEAR(handleX(), 200, 1e-3);
  s.value = 0.9f;
  EXPECT_NEAR(handleX(), 900, 1e-3);
  slider.setActive(false);

  GameObject& toggle = testing::widget(scene, *canvas, "toggle", {0, 0}, {0, 0}, {60, 60});
  Toggle& t = toggle.add<Toggle>();
  build();
  EXPECT_EQ(glyphQuads(), 0);
  t.isOn = true;
  build();
  EXPECT_EQ(glyphQuads(), 1);  // the tick
  toggle.setActive(false);

  GameObject& list = testing::widget(scene, *canvas, "list", {0, 0}, {0, 0}, {400, 60});
  Dropdown& d = list.add<Dropdown>();
  d.options = {"Sudak", "Minoga"};
  build();
  EXPECT_EQ(glyphQuads(), 5 + 1);  // the option and the arrow
  d.value = 1;
  build();
  EXPECT_EQ(glyphQuads(), 6 + 1);
}

TEST_F(UiGeometryTest, WhatAnOpaqueQuadDrawnLaterCoversWhollyIsLeftOut) {
  struct Case {
    const char* what;
    Color color;
    std::string sprite;
    float turn;
    bool coverFirst;
    bool hides;
  };
  const Case cases[] = {
      {"plain opaque cover", {0.2f, 0.3f, 0.4f, 1}, "", 0, false, true},
      {"opaque picture", {1, 1, 1, 1}, "plate", 0, false, true},
      {"cover a little see-through", {0.2f, 0.3f, 0.4f, 0.98f}, "", 0, false, false},
      {"picture with see-through pixels", {1, 1, 1, 1}, "gauge", 0, false, false},
      {"picture opaque but for its rim", {1, 1, 1, 1}, "panel", 0, false, true},
      {"picture opaque only in its middle", {1, 1, 1, 1}, "badge", 0, false, false},
      {"turned cover", {0.2f, 0.3f, 0.4f, 1}, "", 10, false, false},
      {"cover drawn first", {0.2f, 0.3f, 0.4f, 1}, "", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Transform* child : canvas->transform().children()) child->gameObject().setActive(false);
    GameObject& group = testing::widget(scene, *canvas, c.what, {0, 0}, {0, 0}, {1920, 1080});
    auto add = [&](const char* name, Vec2 position, Vec2 size, const std::string& sprite) -> GameObject& {
      GameObject& o = testing::widget(scene, group, name, {0, 0}, position, size);
      o.add<Image>().sprite = sprite;
      return o;
    };
    GameObject& under = add("under", {100, 100}, {200, 100}, "");
    add("picture under", {120, 220}, {100, 100}, "gauge");
    add("peeking out", {250, 100}, {200, 100}, "");
    GameObject& cover = add("cover", {200, 200}, {300, 300}, c.sprite);  // about its centre: 50 to 350
    cover.get<Image>()->color = c.color;
    cover.get<Widget>()->pivot = {0.5f, 0.5f};
    cover.transform().setLocalEulerAngles({0, 0, c.turn});
    if (c.coverFirst) cover.transform().setSiblingIndex(0);
    build();
    int quads = 0, counted = 0;
    bool underShown = false;
    for (const UiBatch& b : geometry.batches()) {
      EXPECT_EQ(b.firstVertex, counted);  // runs follow one another over the kept vertices
      counted += b.vertexCount;
      for (int q = b.firstVertex; q < b.firstVertex + b.vertexCount; q += 6, ++quads)
        underShown = underShown || bounds(q) == std::pair<Vec2, Vec2>(Vec2(100, 100), Vec2(300, 200));
    }
    EXPECT_EQ(counted, static_cast<int>(geometry.vertices().size()));
    EXPECT_EQ(quads, c.hides ? 2 : 4);  // the cover and the quad peeking out of it always stay
    EXPECT_NE(underShown, c.hides);
    under.setActive(false);
    group.setActive(false);
  }
}

}  // namespace
}  // namespace ballast::render
