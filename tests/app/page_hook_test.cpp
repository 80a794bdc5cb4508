/*
 * Sends console-style lines through PageHook::run on a probe session and checks the text that
 * comes back: plain answers, failures and errors, then a widget's place as fractions of the page.
 */
#include "app/page_hook.h"

#include <gtest/gtest.h>

#include <sstream>

#include "probe_scene.h"

namespace ballast::testing {
namespace {

TEST(PageHook, AnswersConsoleLinesAsTheConsoleShowsThem) {
  ProbeSession probe;
  PageHook hook(*probe.session);
  EXPECT_EQ(hook.run("set Probe.count 3"), "ok");
  EXPECT_EQ(hook.run("get Probe.count"), "Probe.count = 3");
  EXPECT_EQ(hook.run("expect Probe.count == 4"), "FAIL: 3");
  EXPECT_EQ(hook.run("frobnicate"), "ERROR: unknown command \"frobnicate\" (help lists them)");
}

TEST(PageHook, PlacesAShownWidgetOnThePageFromTheTopLeft) {
  ProbeSession probe;
  PageHook hook(*probe.session);
  // Fire: 200x100 canvas units, 100 right of and 50 below the middle of the 1920x1080 canvas
  std::istringstream where(hook.run("where Canvas/Panel/Fire"));
  float x = 0, y = 0, w = 0, h = 0;
  where >> x >> y >> w >> h;
  // The canvas middle is (960, 540), so the expected position is 960 + 100 = 1060 across and 540 +
  // 50 = 590 down, each divided by the canvas size.
  EXPECT_NEAR(x, 1060.0f / 1920, 1e-5);
  EXPECT_NEAR(y, 590.0f / 1080, 1e-5);
  EXPECT_NEAR(w, 200.0f / 1920, 1e-5);
  EXPECT_NEAR(h, 100.0f / 1080, 1e-5);
  EXPECT_EQ(hook.run("where Canvas/Hidden"), "ERROR: Canvas/Hidden is no shown widget");
  EXPECT_EQ(hook.run("where Canvas/Nothing").rfind("ERROR: ", 0), 0u);
}

}  // namespace
}  // namespace ballast::testing
