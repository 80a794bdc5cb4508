#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace ballast::testing {
namespace {

struct ProgramRun {
  int exitCode;
  std::string output;  // stdout and stderr
};

ProgramRun ballast(const std::string& args) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " BALLAST_BINARY " " + args + " 2>&1";
  ProgramRun r{-1, {}};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string badScript(const char* name) {
  return std::string("--headless --script " BALLAST_SOURCE_DIR "/tests/scripts_bad/") + name;
}

TEST(Program, BadScriptsExitNonZeroAndNameTheLine) {
  struct Case {
    const char* script;
    const char* report;
  };
  const Case cases[] = {
      {"unknown_command.txt", "ERROR line 3: unknown command \"wiat\""},
      {"unknown_class.txt", "ERROR line 3: unknown class NoSuchController"},
      {"missing_path.txt", "ERROR line 3: no object at scrObj/no/such/object"},
      {"failed_expect.txt", "FAIL line 2: expect missing scrObj (actual: exists)"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = ballast(badScript(c.script));
    EXPECT_EQ(r.exitCode, 1) << c.script << "\n" << r.output;
    EXPECT_NE(r.output.find(c.report), std::string::npos) << c.script << "\n" << r.output;
  }
}

TEST(Program, RefusesWhatItCannotRunInOneLine) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--headless", "--headless needs --script FILE"},
      {"--headless --script /nonexistent/script.txt", "cannot read the script /nonexistent/script.txt"},
      {"--headless --script x --frame-step 0", "--frame-step takes a positive number"},
      {"--size 100", "--size takes WIDTHxHEIGHT"},
      {"--seed", "--seed needs a value"},
      {"--bogus", "unknown option --bogus"},
      {"--headless --script x --screenshot a.png", "--screenshot needs the windowed game"},
      {"--fps -3", "--fps takes a whole number"},
      {"--fps fast", "--fps takes a whole number"},
      {"--headless --script x --fps-log f.csv", "--fps-log needs the windowed game"},
      // No display and no offscreen driver: the windowed game cannot open.
      {"", "ballast: "},
  };
  for (const Case& c : cases) {
    const ProgramRun r = ballast(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << "\n" << r.output;
  }
  EXPECT_EQ(ballast("--help").exitCode, 0);
}

}  // namespace
}  // namespace ballast::testing
