/*
 * Runs the built game as a separate process and judges it from outside, by exit code and printed
 * text. The ballast helper starts it through a shell and returns both. The tests expect 1 when a
 * script line fails, 2 when the game refuses to start, and 0 for a good run or --help. Tests that
 * need files on disk use a fixture that makes a folder with a short idle script and deletes it
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/scratch_dir.h"
#include "platform/prefs_store.h"

namespace ballast::testing {
namespace {

struct ProgramRun {
  int exitCode;
  std::string output;  // stdout and stderr
};

// Runs the game without a display, with env's settings on top; a run that hangs is ended after a minute.
ProgramRun ballast(const std::string& args, const std::string& env = "") {
  // The -u options come first and the caller's settings after them, so a DISPLAY given in env wins
  // over its removal. A caller's own -u must stand before its assignments, because env stops
  // reading options there. A run cut off by timeout exits with 124, a code that no test here
  // expects.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env + " timeout 60 " BALLAST_BINARY
                              " " + args + " 2>&1";
  // -1 stands for no exit code at all, as when popen fails.
  ProgramRun r{-1, {}};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  // The buffer is not null-terminated, so exactly the n bytes read are appended, until fread
  // returns 0 at the end of the output.
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
  const int status = pclose(p);
  // pclose returns a wait status rather than an exit code; WEXITSTATUS has meaning only after a
  // normal exit.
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

TEST(Program, NumbersNoQuantityCanTakeAreRefusedLineByLine) {
  // One run has to print all seven reports, so the script must carry on past each refused line and
  // still end with 1.
  const ProgramRun r = ballast(badScript("bad_numbers.txt"));
  EXPECT_EQ(r.exitCode, 1) << r.output;
  for (const char* report : {"ERROR line 2: run takes seconds from 0 to 86400, not nan",
                             "ERROR line 3: run takes seconds from 0 to 86400, not inf",
                             "ERROR line 4: run takes seconds from 0 to 86400, not 1e30",
                             "ERROR line 5: Menu.baseEffect takes a number, not nan",
                             "ERROR line 6: the store keeps integers, floats and \"strings\", not -inf",
                             "ERROR line 7: spawn takes a position and a yaw, not nan",
                             "ERROR line 8: Menu.portNov takes (x,y,z), not (nan,0,0)"})
    EXPECT_NE(r.output.find(report), std::string::npos) << report << "\n" << r.output;
}

TEST(Program, RefusesWhatItCannotRunInOneLine) {
  struct Case {
    const char* args;
    const char* says;
  };
  // The rows with script x expect a complaint about an option and nothing about the file, so
  // options are checked before the script is read.
  const Case cases[] = {
      {"--headless", "--headless needs --script FILE"},
      {"--headless --script /nonexistent/script.txt", "cannot read the script /nonexistent/script.txt"},
      {"--headless --script x --frame-step 0", "--frame-step takes seconds from 0.0001 to 1, not 0"},
      {"--headless --script x --frame-step 1e-30", "--frame-step takes seconds from 0.0001 to 1, not 1e-30"},
      {"--headless --script x --frame-step nan", "--frame-step takes seconds from 0.0001 to 1, not nan"},
      {"--screenshot a.png --after inf", "--after takes seconds from 0 to 86400, not inf"},
      {"--screenshot a.png --after 1e30", "--after takes seconds from 0 to 86400, not 1e30"},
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
    // Exactly one newline means the refusal is the whole output, with no usage text or second
    // error after it.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << "\n" << r.output;
  }
  EXPECT_EQ(ballast("--help").exitCode, 0);
}

// Counts newlines, so a last line without one is not counted.
size_t lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// A folder of the test's own, so the game's temporary folders and stores land nowhere shared.
class ProgramStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ballast-program-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the writable string, and dir_ takes the name
    // only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before a game reads it.
    std::ofstream(dir_ + "/idle.txt") << "run 0.1\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string script() const { return "--headless --script " + dir_ + "/idle.txt"; }

  std::string dir_;
};

// System libraries leak a little when a display or sound device fails to open; that is not ours to find.
constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

TEST(Program, DisplayThatCannotOpenIsNamedInOneLine) {
  // Nothing listens on display 987; the invisible offscreen driver must not stand in for it.
  const ProgramRun r = ballast("", std::string(kNoLeakCheck) + " DISPLAY=:987");
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("ballast: cannot open the display DISPLAY=:987"), std::string::npos) << r.output;
  EXPECT_EQ(lines(r.output), 1u) << r.output;
}

TEST(Program, NoSoundCardGivesOnlyTheGamesNotice) {
  // The offscreen driver lets the windowed game run without a display, while SDL_AUDIODRIVER is
  // removed so that the sound setting of the calling environment plays no part.
  const ProgramRun r = ballast("--screenshot /dev/null --after 0.3",
                               "-u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen " + std::string(kNoLeakCheck));
  // With a sound card there is nothing to say at all.
  EXPECT_LE(lines(r.output), 1u) << r.output;
  EXPECT_TRUE(r.output.empty() || r.output.rfind("sound: ", 0) == 0) << r.output;
}

TEST_F(ProgramStoreTest, SecondGameOnOneSavedGameIsRefused) {
  const std::string store = dir_ + "/career.db";
  // Holds the store open until the test ends, so the game meets it already in use.
  const PrefStore first(store);
  const ProgramRun r = ballast(script() + " --store " + store);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("\"" + store + "\" is open in another Ballast game"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--store FILE"), std::string::npos) << r.output;
  EXPECT_EQ(lines(r.output), 1u) << r.output;
}

TEST_F(ProgramStoreTest, NewCareerIsWrittenWholeOrNotAtAll) {
  const std::string store = dir_ + "/career.db";
  {
    // The inner scope creates the store file and closes it again; left open, it would make the
    // game refuse to start, as in the test above.
    PrefStore made(store);
  }
  // The disk fills up halfway through the new career.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // ABORT undoes only the failing insert and leaves an open transaction standing, so rows written
  // earlier disappear only if the game rolls them back itself.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'effectBoatsmanS' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const ProgramRun r = ballast(script() + " --store " + store);
  EXPECT_NE(r.output.find("Could not save \"effectBoatsmanS\""), std::string::npos) << r.output;
  // Without its crew a half-written career would load as valid at 0 %; none of it is kept, so the next start is new.
  const PrefStore after(store);
  EXPECT_FALSE(after.hasKey("lng"));
  EXPECT_FALSE(after.hasKey("weapon1S"));
  EXPECT_FALSE(after.hasKey("effectBoatsmanS"));
}

TEST_F(ProgramStoreTest, ScratchFoldersOfDeadRunsAreRemovedAtStart) {
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process id; after this the id belongs
  // to no running process.
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string dead = dir_ + "/ballast-run-" + std::to_string(gone) + "-Ab12Cd";
  // The id in the folder name decides its fate: this one is the test's own, still running, so the
  // folder must stay, as must the next, which carries no id.
  const std::string alive = dir_ + "/ballast-run-" + std::to_string(getpid()) + "-Ef34Gh";
  const std::string stranger = dir_ + "/ballast-run-notapid";
  for (const std::string& d : {dead, alive, stranger}) {
    std::filesystem::create_directories(d);
    std::ofstream(d + "/career.db") << "x";
  }
  const ProgramRun r = ballast(script(), "TMPDIR=" + dir_);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(alive));
  EXPECT_TRUE(std::filesystem::exists(stranger));
  // The run's own folder went with it.
  size_t left = 0;
  // Only directories count, so idle.txt is left out: alive and stranger make 2, and a leftover
  // folder of the run itself would make 3.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) left += entry.is_directory();
  EXPECT_EQ(left, 2u);
}

}  // namespace
}  // namespace ballast::testing
