/*
 * Runs a scripted game session in a child process that takes three pictures, with an F3 key press
 * between each and the next. The parent then loads the pictures and compares the corner where the
 * overlay is drawn: the first two must differ, the first and third must match. The pictures on
 * disk are the only thing passed back besides the error text.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../app/probe_scene.h"
#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "platform/sdl_gl/windowed_backend.h"
#include "platform/texture.h"
#include "gl_child.h"

namespace ballast::testing {
namespace {

// Whether the top-left corner, where the frame-time overlay sits, differs between two pictures.
bool cornerDiffers(const Texture2D& a, const Texture2D& b) {
  // Row 0 is the bottom of the picture, so the top corner is the last 60 rows.
  for (int y = a.height - 60; y < a.height; ++y)
    for (int x = 0; x < 120; ++x) {
      const Color32 p = a.getPixel(x, y), q = b.getPixel(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) return true;
    }
  return false;
}

TEST(OverlayKey, AScriptsF3ShowsAndHidesTheFrameTimeOverlayAsTheKeyboardsDoes) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string names[] = {"overlay-off.png", "overlay-on.png", "overlay-off-again.png"};
  // A picture left from an earlier run could otherwise pass for a new one.
  for (const std::string& n : names) std::filesystem::remove(shotPath(n));
  const std::string error = inChild([&] {
    auto backend = makeWindowedBackend({320, 180, false});
    std::string e;
    if (!backend->init(e)) return e;
    ScratchDir dir;
    SessionOptions options = probeOptions(dir);
    options.width = 320;
    options.height = 180;
    // Declared after the backend and the folder, so it is destroyed before them.
    GameSession session(*backend, options);
    if (!session.start(e)) return e;
    CommandInterpreter commands(session);
    // Each key press is followed by a short run, so frames pass before the next picture.
    const std::string lines[] = {"run 0.1",  "screenshot " + shotPath(names[0]), "key f3",
                                 "run 0.1", "screenshot " + shotPath(names[1]), "key f3",
                                 "run 0.1", "screenshot " + shotPath(names[2])};
    for (const std::string& line : lines) {
      const CommandResult r = commands.execute(line);
      if (r.status != CommandResult::Status::ok) return line + ": " + r.output;
    }
    return std::string();
  });
  ASSERT_EQ(error, "");
  Texture2D shots[3];
  for (int i = 0; i < 3; ++i) {
    std::string loadError;
    ASSERT_TRUE(loadTexture(shotPath(names[i]), shots[i], loadError)) << loadError;
  }
  EXPECT_TRUE(cornerDiffers(shots[0], shots[1])) << "the script's F3 did not show the overlay";
  EXPECT_FALSE(cornerDiffers(shots[0], shots[2])) << "the second F3 did not hide it again";
}

}  // namespace
}  // namespace ballast::testing
