#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/mesh.h"
#include "platform/sdl_gl/windowed_backend.h"
#include "platform/texture.h"
#include "gl_child.h"
#include "sea_scene.h"

namespace ballast {
namespace {

using testing::inChild;
using testing::shotPath;

float channelMean(const Texture2D& t, int x0, int y0, int x1, int y1, int channel) {
  float sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      const Color32 c = t.getPixel(x, y);
      sum += (channel == 0 ? c.r : channel == 1 ? c.g : c.b) / 255.0f;
    }
  return sum / static_cast<float>(std::max(1, n));
}

class WindowedRender : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

  // Runs a few frames of the scene in a window of that size and reads the picture back;
  // `between`, when given, changes the scene after those frames and a few more follow.
  Texture2D shoot(int width, int height, const std::string& name, const std::function<void()>& between = {}) {
    const std::string path = shotPath(name);
    std::filesystem::remove(path);
    const std::string error = inChild([&] {
      auto backend = makeWindowedBackend({width, height, false});
      std::string e;
      if (!backend->init(e)) return e;
      for (int round = 0; round < (between ? 2 : 1); ++round) {
        if (round == 1) between();
        for (int i = 0; i < 3; ++i) {
          backend->pollEvents(scene);
          scene.frame(1.0f / 30);
          backend->present(scene);
        }
      }
      backend->screenshot(scene, path, e);
      return e;
    });
    EXPECT_EQ(error, "");
    Texture2D shot;
    std::string loadError;
    EXPECT_TRUE(loadTexture(path, shot, loadError)) << loadError;
    return shot;
  }

  Scene scene;
  testing::SeaScene sea = testing::buildSeaScene(scene);
};

TEST_F(WindowedRender, SeaSceneWithInterfaceAtPhoneAndDesktopSizes) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    const Texture2D shot = shoot(w, h, "sea_" + std::to_string(w) + ".png");
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    const int s = w / 64;  // a small sample square
    // the top of the picture is blue sky, the bottom the sea, the box yellow in the middle
    EXPECT_GT(channelMean(shot, 0, h - s, s, h, 2), channelMean(shot, 0, h - s, s, h, 0) + 0.2f);
    EXPECT_LT(channelMean(shot, w - s, 0, w, s, 0), 0.3f);
    const int cx = w / 2 - s, cy = h / 2;
    EXPECT_GT(channelMean(shot, cx, cy - s, cx + s, cy, 0), 0.5f);
    EXPECT_LT(channelMean(shot, cx, cy - s, cx + s, cy, 2), 0.3f);
    // the panel with no picture file is a plain red rectangle at 40..340 × 40..200 canvas units
    const float k = static_cast<float>(w) / 1920.0f;
    const int px = static_cast<int>(190 * k), py = static_cast<int>(120 * k);
    const Color32 panel = shot.getPixel(px, py);
    EXPECT_NEAR(panel.r, 217, 2);
    EXPECT_NEAR(panel.g, 26, 2);
    // both lines of text leave light pixels in their bands, the Russian one in yellow
    for (int band : {80, 180}) {
      const int top = h - static_cast<int>(band * k), bottom = top - static_cast<int>(90 * k);
      int lit = 0;
      for (int y = bottom; y < top; ++y)
        for (int x = w / 3; x < 2 * w / 3; ++x) lit += shot.getPixel(x, y).r > 240;
      EXPECT_GT(lit, 200) << "text band " << band << " at width " << w;
    }
  }
}

// Mean brightness of the top tenth of a picture, where only sky shows.
float skyBrightness(const Texture2D& t) {
  float sum = 0;
  int n = 0;
  for (int y = t.height * 9 / 10; y < t.height; y += 4)
    for (int x = 0; x < t.width; x += 4, ++n) sum += t.grayscale(x, y);
  return sum / static_cast<float>(n);
}

TEST_F(WindowedRender, EverySkyHasItsOwnLookAndNightsAreDark) {
  // look up at a low sun in the north, over the sea
  sea.camera->transform().setEulerAngles({-12, 0, 0});
  scene.find("Sun")->transform().setEulerAngles({20, 180, 0});
  sea.panel->setActive(false);
  const int kSkies = 11;
  float brightness[kSkies];
  for (int i = 0; i < kSkies; ++i) {
    scene.render().skybox = static_cast<decltype(scene.render().skybox)>(i);
    brightness[i] = skyBrightness(shoot(320, 180, "sky_" + std::to_string(i) + ".png"));
  }
  // sky1 .. sky5 and skyNord are days; nightMat, skyN1 .. skyN3 are nights
  for (int day : {0, 1, 2, 3, 4, 5})
    for (int night : {7, 8, 9, 10}) EXPECT_GT(brightness[day], brightness[night] + 0.2f) << day << " vs " << night;
  for (int a = 0; a < kSkies; ++a)
    for (int b = a + 1; b < kSkies; ++b) EXPECT_NE(brightness[a], brightness[b]) << a << " and " << b;
}

TEST_F(WindowedRender, TheSunAndTheMoonAreSmallRoundDiscsOnTheSky) {
  // look straight at a sun (and at night the moon) standing 20 degrees up in the north
  scene.find("Sun")->transform().setEulerAngles({20, 180, 0});
  sea.camera->transform().setEulerAngles({-20, 0, 0});
  sea.panel->setActive(false);
  sea.english->setActive(false);
  sea.russian->setActive(false);
  struct Case {
    int sky;
    float least;  // the disc is at least this bright, the sky round it is not
  };
  for (const Case c : {Case{0, 0.99f}, Case{7, 0.6f}}) {
    scene.render().skybox = static_cast<decltype(scene.render().skybox)>(c.sky);
    const Texture2D shot = shoot(640, 360, "disc_" + std::to_string(c.sky) + ".png");
    const int cx = shot.width / 2, cy = shot.height / 2;
    EXPECT_GT(shot.grayscale(cx, cy), c.least) << c.sky;
    // small and round: a ring close round the middle is as bright, one farther out is plain sky (the median
    // of the ring, so a star on it does not count)
    const auto ringMedian = [&](float radius) {
      std::vector<float> ring;
      for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 0.3927f;
        ring.push_back(shot.grayscale(cx + static_cast<int>(std::lround(radius * std::cos(a))),
                                      cy + static_cast<int>(std::lround(radius * std::sin(a)))));
      }
      std::nth_element(ring.begin(), ring.begin() + 8, ring.end());
      return ring[8];
    };
    EXPECT_GT(ringMedian(3), c.least) << c.sky;
    EXPECT_LT(ringMedian(14), c.least) << c.sky;
  }
}

TEST_F(WindowedRender, ANewSkyRepaintsAllOfTheOld) {
  sea.water->setActive(false);
  sea.box->setActive(false);
  sea.panel->setActive(false);
  sea.english->setActive(false);
  sea.russian->setActive(false);
  sea.camera->transform().setEulerAngles({20, 0, 0});  // above and below the horizon
  const Texture2D shot = shoot(320, 180, "sky_changed.png", [&] {
    scene.render().skybox = static_cast<decltype(scene.render().skybox)>(7);  // nightMat after sky1
  });
  // below the horizon, where no star shines, the old day must be gone
  for (int y = 0; y < shot.height * 7 / 10; y += 5)
    for (int x = 0; x < shot.width; x += 5) ASSERT_LT(shot.grayscale(x, y), 0.15f) << x << "," << y;
}

TEST_F(WindowedRender, UnderWaterTheFogHidesTheSky) {
  sea.camera->transform().setPosition({0, kWaterLevel - 0.1f, 0});
  sea.camera->transform().setEulerAngles({10, 0, 0});
  sea.water->transform().setEulerAngles({0, 0, 180});
  const Color fog{0.13f, 0.388f, 0.4f, 1};
  scene.render().fog = true;
  scene.render().fogDensity = 0.39f;
  scene.render().fogColor = fog;
  const Texture2D shot = shoot(320, 180, "under_water.png");
  // looking down into the deep: nothing but the fog's colour below the surface
  const Color32 deep = shot.getPixel(160, 10);
  EXPECT_NEAR(deep.r, fog.to32().r, 3);
  EXPECT_NEAR(deep.g, fog.to32().g, 3);
  EXPECT_NEAR(deep.b, fog.to32().b, 3);
}

TEST_F(WindowedRender, FromBelowTheSurfaceIsABrightSheetThroughTheFog) {
  const Color fog{0.13f, 0.388f, 0.4f, 1};
  scene.render().fog = true;
  scene.render().fogDensity = 0.39f;
  scene.render().fogColor = fog;
  sea.water->transform().setEulerAngles({0, 0, 180});
  sea.box->setActive(false);
  sea.panel->setActive(false);
  sea.english->setActive(false);
  sea.russian->setActive(false);
  const auto brightness = [](const Texture2D& t) {
    return channelMean(t, 140, 80, 180, 100, 0) + channelMean(t, 140, 80, 180, 100, 1) +
           channelMean(t, 140, 80, 180, 100, 2);
  };
  const float fogBrightness = fog.r + fog.g + fog.b;
  // a unit down, looking up steeply into the window of daylight overhead
  sea.camera->transform().setPosition({0, kWaterLevel - 1, 0});
  sea.camera->transform().setEulerAngles({-60, 0, 0});
  EXPECT_GT(brightness(shoot(320, 180, "surface_from_below.png")), fogBrightness * 1.4f);
  // nearly four units off along a low look, the sheet still stands out from the fog
  sea.camera->transform().setEulerAngles({-15, 0, 0});
  EXPECT_GT(std::abs(brightness(shoot(320, 180, "surface_from_below_far.png")) - fogBrightness), 0.12f);
}

TEST_F(WindowedRender, AHullJustBelowTheSurfaceShowsThroughIt) {
  // the camera above the water looks down at the box sunk a unit under it, as at a boat's first dive
  sea.camera->transform().setEulerAngles({25, 0, 0});
  sea.panel->setActive(false);
  sea.english->setActive(false);
  sea.russian->setActive(false);
  const auto yellowness = [](const Texture2D& t, int x0, int x1) {
    return channelMean(t, x0, 70, x1, 110, 0) - channelMean(t, x0, 70, x1, 110, 2);
  };
  const auto hull = [&](float depth) {
    sea.box->transform().setPosition({0, kWaterLevel - 1 - depth, 10});
    const Texture2D shot = shoot(320, 180, "sunk_box_" + std::to_string(static_cast<int>(depth * 10)) + ".png");
    return yellowness(shot, 140, 180) - yellowness(shot, 0, 40);  // the box against open sea beside it
  };
  const float shallow = hull(0.5f), deep = hull(6);
  EXPECT_GT(shallow, 0.08f) << "a hull half a unit under the surface is hidden by it";
  EXPECT_LT(deep, shallow * 0.5f) << "deeper down the sea swallows the hull";
}

TEST_F(WindowedRender, ASeeThroughHullOverTheSeaLetsTheSeaShow) {
  // the same box whole and then half see-through, standing on the sea that shows what lies beneath it
  sea.panel->setActive(false);
  sea.english->setActive(false);
  sea.russian->setActive(false);
  const auto yellowness = [&](float alpha) {
    sea.box->get<MeshRenderer>()->tint = Color{1, 1, 1, alpha};
    const Texture2D t = shoot(320, 180, "see_through_box_" + std::to_string(static_cast<int>(alpha * 10)) + ".png");
    return channelMean(t, 150, 80, 170, 100, 0) - channelMean(t, 150, 80, 170, 100, 2);
  };
  const float whole = yellowness(1), half = yellowness(0.4f);
  EXPECT_GT(whole, 0.3f);
  EXPECT_LT(half, whole * 0.75f) << "a see-through hull is drawn as if solid";
  EXPECT_GT(half, 0.05f) << "a see-through hull vanishes";
}

TEST_F(WindowedRender, AFaceSeenFromItsFrontKeepsItsOwnNormal) {
  // two nearly flat white squares below the eye, lit from straight above, as the far side of a hill seen
  // over its crest: their smoothed normals lean 37 degrees, one toward the eye and one away; both are lit alike
  sea.camera->transform().setEulerAngles({10, 0, 0});
  scene.find("Sun")->transform().setEulerAngles({90, 0, 0});
  for (GameObject* o : {sea.box, sea.panel, sea.english, sea.russian}) o->setActive(false);
  for (const float lean : {0.6f, -0.6f}) {
    auto m = std::make_shared<Mesh>();
    const Vec3 n = glm::normalize(Vec3(0, 0.8f, lean));
    for (const Vec2 c : {Vec2(-0.75f, -2), Vec2(0.75f, -2), Vec2(0.75f, 2), Vec2(-0.75f, 2)}) {
      m->positions.push_back({c.x, -0.025f * c.y, c.y});  // falling gently away from the eye
      m->normals.push_back(n);
      m->colors.push_back({1, 1, 1, 1});
    }
    m->indices = {0, 1, 2, 0, 2, 3};
    GameObject& square = scene.create("square");
    square.transform().setPosition({lean > 0 ? -0.85f : 0.85f, kWaterLevel + 0.9f, 12});
    square.add<MeshRenderer>().mesh = m;
  }
  const Texture2D shot = shoot(320, 180, "leaning_normals.png");
  const float away = channelMean(shot, 143, 86, 155, 94, 1), toward = channelMean(shot, 165, 86, 177, 94, 1);
  EXPECT_GT(away, 0.6f) << "the square whose normals lean away from the eye is drawn dark";
  EXPECT_NEAR(away, toward, 0.05f);
}

TEST_F(WindowedRender, AnInterfaceThatStoodStillAndThenChangesIsDrawnChanged) {
  // frames with the same interface put back a kept picture of it; a change must replace that picture
  const Texture2D shot = shoot(640, 360, "interface_changed.png", [&] {
    sea.panel->get<Image>()->color = {0.1f, 0.8f, 0.2f, 1};
    sea.english->get<Text>()->text = "";
  });
  const float k = 640.0f / 1920.0f;
  const Color32 panel = shot.getPixel(static_cast<int>(190 * k), static_cast<int>(120 * k));
  EXPECT_NEAR(panel.r, 26, 3);
  EXPECT_NEAR(panel.g, 204, 3);
  const int top = 360 - static_cast<int>(80 * k), bottom = top - static_cast<int>(90 * k);
  int lit = 0;
  for (int y = bottom; y < top; ++y)
    for (int x = 640 / 3; x < 2 * 640 / 3; ++x) lit += shot.getPixel(x, y).r > 240;
  EXPECT_LT(lit, 10) << "the English line was emptied but still shows";
}

TEST_F(WindowedRender, AnInterfaceChangedAfterSomeFramesLooksAsOneDrawnAfresh) {
  // the kept picture is drawn again only where quads changed, or straight onto the frame when all of it
  // changed and made whole afterwards; either must leave no trace of what was there
  for (GameObject* moving : {sea.water, sea.box, scene.find("Smoke")}) moving->setActive(false);  // a still sky
  GameObject& canvas = *scene.ui().canvas();
  GameObject& needle = testing::widget(scene, canvas, "needle", {0.5f, 0.5f}, {0, 0}, {600, 40});
  needle.add<Image>().color = {1, 1, 1, 0.6f};
  needle.get<Widget>()->pivot = {0.1f, 0.5f};
  needle.transform().setLocalEulerAngles({0, 0, 20});
  GameObject& veil = testing::widget(scene, canvas, "veil", {0, 0}, {0, 0}, {0, 0});
  veil.get<Widget>()->anchorMax = {1, 1};
  veil.add<Image>().color = {0, 0, 0, 0.2f};
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"some of it",
       [&] {
         needle.transform().setLocalEulerAngles({0, 0, 75});
         sea.panel->get<Widget>()->anchoredPosition.x += 300;
         sea.english->get<Text>()->text = "Full speed";  // letters already in the atlas: nothing forces a full redraw
       }},
      {"all of it", [&] { veil.get<Image>()->color.a = 0.5f; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const Texture2D changed = shoot(640, 360, "interface_redrawn.png", change);
    change();
    const Texture2D fresh = shoot(640, 360, "interface_fresh.png");
    int differ = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) differ += !(changed.getPixel(x, y) == fresh.getPixel(x, y));
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(WindowedRender, NamedPictureIsDrawnFromItsFile) {
  std::string sprite;
  for (const auto& f : std::filesystem::directory_iterator(std::string(BALLAST_ASSET_DIR) + "/ui"))
    if (f.path().extension() == ".png") sprite = f.path().stem().string();
  if (sprite.empty()) GTEST_SKIP() << "no interface pictures in assets/ui yet";
  Texture2D picture;
  std::string error;
  ASSERT_TRUE(loadTexture(std::string(BALLAST_ASSET_DIR) + "/ui/" + sprite + ".png", picture, error)) << error;
  // stretch the picture over the whole canvas so the screen shows it alone
  auto& w = *sea.panel->get<Widget>();
  w.anchorMin = {0, 0};
  w.anchorMax = {1, 1};
  w.sizeDelta = w.anchoredPosition = Vec2(0.0f);
  sea.panel->get<Image>()->color = {1, 1, 1, 1};
  sea.panel->get<Image>()->sprite = sprite;
  sea.english->setActive(false);
  sea.russian->setActive(false);
  const Texture2D shot = shoot(picture.width, picture.height, "picture.png");
  int differ = 0;
  for (int y = 0; y < picture.height; y += 3)
    for (int x = 0; x < picture.width; x += 3) {
      const Color32 p = picture.getPixel(x, y), s = shot.getPixel(x, y);
      if (p.a == 255 && std::abs(p.r - s.r) + std::abs(p.g - s.g) + std::abs(p.b - s.b) > 24) ++differ;
    }
  EXPECT_LT(differ, picture.width * picture.height / 9 / 50) << sprite;
}

// Under the address sanitizer: hands its quarantine of freed blocks back, so they do not count as kept.
extern "C" void __sanitizer_purge_allocator() __attribute__((weak));

// Resident memory of this process in megabytes: what it keeps, not what a sanitizer holds back after a free.
long residentMegabytes() {
  if (__sanitizer_purge_allocator) __sanitizer_purge_allocator();
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

TEST_F(WindowedRender, FramesDoNotPileUpInMemoryWithoutVerticalSync) {
  // one drawing thread: the game outruns the software GL, which would queue every frame unthrottled
  const std::string error = inChild([&] {
    setenv("LP_NUM_THREADS", "1", 1);
    auto backend = makeWindowedBackend({640, 360, false});
    std::string e;
    if (!backend->init(e)) return e;
    long before = 0;
    for (int i = 0; i < 150; ++i) {
      if (i == 30) before = residentMegabytes();
      backend->pollEvents(scene);
      scene.frame(1.0f / 60);
      backend->present(scene);
    }
    const long grown = residentMegabytes() - before;
    return grown < 60 ? std::string() : "memory grew by " + std::to_string(grown) + " MB in 120 frames";
  });
  EXPECT_EQ(error, "");
}

TEST_F(WindowedRender, TinyWindowStillDraws) {
  const Texture2D shot = shoot(1, 1, "tiny.png");
  EXPECT_EQ(shot.width, 1);
  EXPECT_EQ(shot.height, 1);
}

}  // namespace
}  // namespace ballast
