#include <gtest/gtest.h>

#include <string>

#include "app/command_interpreter.h"
#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/scene.h"

namespace ballast::testing {
namespace {

// Runs script lines against the real game and fails on the first that does not hold.
void holds(CommandInterpreter& c, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    const CommandResult r = c.execute(line);
    EXPECT_EQ(r.status, CommandResult::Status::ok) << line << ": " << r.output;
  }
}

TEST(MessageLine, LastsItsRealSecondsWhileGameTimeRunsFaster) {
  ScratchDir dir;
  HeadlessBackend backend;
  SessionOptions options;
  options.storePath = dir.path() + "/career.db";
  GameSession session(backend, options);
  // a career whose boat the dock assigns without a word
  session.store().setInt("numBoatS", 1);
  session.store().setInt("appPointS", 1);
  Registry::instance().resetStatics();
  std::string error;
  ASSERT_TRUE(session.start(error)) << error;
  CommandInterpreter c(session);
  holds(c, {"run 2.5"});
  // as while the tactical map runs the clock ten times faster
  session.scene().time().timeScale = 10;
  holds(c, {"call ButtonManager.torpedaHit", "run 3.3", "expect ButtonManager.premText == true",
            "expect @ButtonManager.owerText:Widget.text == \"The torpedo hit the target.\"", "run 0.4",
            "expect ButtonManager.premText == false", "expect @ButtonManager.owerText:Widget.text == \"\""});
}

}  // namespace
}  // namespace ballast::testing
