/*
 * Checks the frame pacer twice: once as plain arithmetic on made-up times, once against the real
 * clock. The first test feeds nextStart fixed points in time, so it never waits. The second paces
 * frames under a cap, then reads back the log the pacer wrote, and last runs a pacer without a
 * cap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl_gl/frame_pacer.h"

namespace ballast {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacer, NextFrameStartsOneIntervalOnAndALateFrameDoesNotHurryTheNext) {
  const Clock::time_point t0{};
  EXPECT_EQ(FramePacer::nextStart(t0, t0 + milliseconds(5), milliseconds(16)), t0 + milliseconds(16));
  // a frame that ran over starts the next at once, and the one after a whole interval later
  EXPECT_EQ(FramePacer::nextStart(t0, t0 + milliseconds(40), milliseconds(16)), t0 + milliseconds(40));
}

TEST(FramePacer, CapHoldsTheRateAndTheLogGetsALinePerFrame) {
  const std::string path = (std::filesystem::temp_directory_path() / "ballast_fps_log.csv").string();
  constexpr int kFrames = 11;
  {
    // The inner block destroys the pacer before the log is read back, so no line it still holds
    // can be missing from the count.
    FramePacer pacer;
    pacer.setCap(100);
    std::string error;
    ASSERT_TRUE(pacer.logTo(path, error)) << error;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i <= kFrames; ++i) pacer.frameShown();  // the first frame only starts the clock
    // Twelve calls make eleven intervals of 10 ms, 110 ms in all; 2 ms are allowed for timer
    // rounding.
    EXPECT_GE(Clock::now() - start, milliseconds(kFrames * 10 - 2));
    EXPECT_GE(pacer.lastFrameMs(), 9.0f);
    EXPECT_LT(pacer.lastWorkMs(), pacer.lastFrameMs());
    EXPECT_NEAR(pacer.meanFrameMs(), 10.0f, 3.0f);
  }
  std::ifstream log(path);
  std::string line;
  int lines = 0;
  std::getline(log, line);
  EXPECT_EQ(line, "frame,frame_ms,work_ms");
  while (std::getline(log, line)) ++lines;
  EXPECT_EQ(lines, kFrames);

  FramePacer uncapped;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 50; ++i) uncapped.frameShown();
  EXPECT_LT(Clock::now() - start, milliseconds(50));
  std::string error;
  EXPECT_FALSE(uncapped.logTo("/nonexistent/dir/log.csv", error));
  EXPECT_NE(error.find("/nonexistent/dir/log.csv"), std::string::npos);
}

}  // namespace
}  // namespace ballast
