#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/sdl_gl/windowed_backend.h"
#include "platform/texture.h"
#include "sea_scene.h"

namespace ballast {
namespace {

// Where the pictures go: BALLAST_SHOT_DIR to keep them for a look, else a temporary folder.
std::string shotPath(const std::string& name) {
  const char* keep = std::getenv("BALLAST_SHOT_DIR");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path() / "ballast_shots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

class WindowedRender : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

  // Opens a backend of that size, runs a few frames of the sea scene and reads the picture back.
  Texture2D shoot(int width, int height, const std::string& name) {
    auto backend = makeWindowedBackend({width, height, false});
    std::string error;
    EXPECT_TRUE(backend->init(error)) << error;
    if (!error.empty()) return {};
    for (int i = 0; i < 3; ++i) {
      backend->pollEvents(scene);
      scene.frame(1.0f / 30);
      backend->present(scene);
    }
    const std::string path = shotPath(name);
    EXPECT_TRUE(backend->screenshot(scene, path, error)) << error;
    Texture2D shot;
    EXPECT_TRUE(loadTexture(path, shot, error)) << error;
    return shot;
  }

  Scene scene;
  testing::SeaScene sea = testing::buildSeaScene(scene);
};

TEST_F(WindowedRender, SeaSceneAtTwoSizes) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    const Texture2D shot = shoot(w, h, "sea_" + std::to_string(w) + ".png");
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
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

}  // namespace
}  // namespace ballast
