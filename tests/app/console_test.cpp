#include "app/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "platform/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "probe_scene.h"

namespace ballast::testing {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : session(backend, probeOptions(dir)) {
    std::string error;
    EXPECT_TRUE(session.start(error)) << error;
  }
  // One frame with these keys pressed and this text typed.
  void frame(std::vector<int> keysDown, std::string typed = "", float wheel = 0) {
    InputState& in = session.scene().input();
    in.keysDown = std::move(keysDown);
    in.textTyped = std::move(typed);
    in.wheel = wheel;
    session.frame(1.0f / 60);
  }
  std::string shown() { return session.scene().find("Canvas/console/output")->get<Text>()->text; }

  ScratchDir dir;
  HeadlessBackend backend;
  GameSession session;
  Console console{session};
};

TEST_F(ConsoleTest, LongOutputScrollsWithPageKeysAndTheWheel) {
  frame({'`'}, "`");
  ASSERT_TRUE(console.isOpen());
  for (int i = 0; i < 3; ++i) {  // enough lines that the first ones leave the panel
    frame({}, "help");
    frame({keys::kEnter});
  }
  frame({});
  const std::string newest = shown();
  EXPECT_EQ(newest.find("more below"), std::string::npos);
  EXPECT_EQ(newest.find("> help"), std::string::npos) << "the first command has scrolled off the top";

  frame({keys::kPageUp});
  const std::string older = shown();
  EXPECT_NE(older, newest);
  EXPECT_NE(older.find("more below (PageDown)"), std::string::npos);
  for (int i = 0; i < 100; ++i) frame({keys::kPageUp});  // scrolling stops at the oldest line
  EXPECT_EQ(shown().rfind("> help", 0), 0u) << shown();

  frame({keys::kPageDown});
  for (int i = 0; i < 100; ++i) frame({}, "", -1);  // the wheel toward the player scrolls down
  EXPECT_EQ(shown(), newest);
  frame({}, "", 1);
  EXPECT_NE(shown(), newest);

  // new output brings the view back to the newest line
  frame({}, "get Probe.count");
  frame({keys::kEnter});
  frame({});
  EXPECT_NE(shown().find("Probe.count = "), std::string::npos);
  EXPECT_EQ(shown().find("more below"), std::string::npos);
}

}  // namespace
}  // namespace ballast::testing
