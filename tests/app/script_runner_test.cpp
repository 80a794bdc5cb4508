/*
 * Feeds whole scripts to runScript and checks the exit code together with the exact report.
 * runText builds a new headless backend and session for each script and hands back both results,
 * while the caller owns the scratch directory. The exit codes told apart are 0 when everything
 * held, 1 after a failed expectation or an erroneous line, and 2 when the game could not start.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/registry.h"
#include "probe_scene.h"

namespace ballast::testing {
namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

Outcome runText(const std::string& text, const ScratchDir& dir) {
  HeadlessBackend backend;
  GameSession session(backend, probeOptions(dir));
  // The registry is one instance for the whole process, so it is reset before each script. The
  // first test sets Probe.count to 3 in one run and counts on 0 in the next.
  Registry::instance().resetStatics();
  std::istringstream script(text);
  std::ostringstream out;
  const int code = runScript(script, session, out);
  return {code, out.str()};
}

TEST(ScriptRunner, ReportsEveryLineAndExitsZeroOnlyWhenAllHeld) {
  ScratchDir dir;
  const Outcome good = runText(
      "# a comment\n"
      "\n"
      "set Probe.count 3\n"
      "get Probe.count\n"
      "expect Probe.count == 3\n"
      "run 0.5\n"
      "expect exists player\n",
      dir);
  EXPECT_EQ(good.exitCode, 0);
  // Comments, blank lines, set and run print nothing, so seven lines of script give one reading,
  // two ok and the totals.
  EXPECT_EQ(good.output, "Probe.count = 3\nok\nok\n2 passed, 0 failed\n");

  const Outcome bad = runText(
      "expect Probe.count == 1\n"
      "frobnicate\n"
      "  expect missing player  \n"
      "get Nobody.knows\n"
      "expect Probe.count == 0\n",
      dir);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.output,
            "FAIL line 1: expect Probe.count == 1 (actual: 0)\n"
            "ERROR line 2: unknown command \"frobnicate\" (help lists them)\n"
            "FAIL line 3: expect missing player (actual: exists)\n"
            "ERROR line 4: unknown class Nobody\n"
            "ok\n"
            "1 passed, 2 failed\n");

  // An error alone, with every expectation holding, still fails the run.
  const Outcome erred = runText("expect Probe.count == 0\nset Probe.nothing 1\n", dir);
  EXPECT_EQ(erred.exitCode, 1);
  EXPECT_EQ(erred.output, "ok\nERROR line 2: unknown field Probe.nothing\n1 passed, 0 failed\n");
}

TEST(ScriptRunner, SeedAndStoreAtTheTopComeBeforeTheStart) {
  ScratchDir a, b, c, d;
  const std::string top = "# prepared career\nseed 7\nstore boot 9\n\nexpect Probe.bootValue == 9\nget Probe.firstDraw\n";
  const Outcome first = runText(top, a);
  const Outcome again = runText(top, b);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.output, again.output);
  EXPECT_NE(first.output.find("Probe.firstDraw = "), std::string::npos);
  const Outcome otherSeed = runText("seed 8\nstore boot 9\nexpect Probe.bootValue == 9\nget Probe.firstDraw\n", c);
  EXPECT_NE(otherSeed.output, first.output);

  // Later store lines write at once but the scene has already read the career.
  const Outcome late = runText("run 0.1\nstore boot 4\nexpect Probe.bootValue == 0\nexpect pref boot == 4\n", d);
  EXPECT_EQ(late.exitCode, 0) << late.output;
}

TEST(ScriptRunner, AGameThatCannotStartRunsNoLine) {
  ScratchDir dir;
  HeadlessBackend backend;
  SessionOptions options = probeOptions(dir);
  options.build = [](Scene&, std::string& error) {
    error = "cannot read assets/terrain.raw";
    return false;
  };
  GameSession session(backend, options);
  std::istringstream script("store boot 1\nexpect Probe.count == 0\n");
  std::ostringstream out;
  EXPECT_EQ(runScript(script, session, out), 2);
  EXPECT_EQ(out.str(), "ERROR: the game cannot start: cannot read assets/terrain.raw\n");
  // The leading store line is applied before the start is tried, so its value is there even though
  // the start failed.
  EXPECT_EQ(session.store().getInt("boot"), 1);
}

}  // namespace
}  // namespace ballast::testing
