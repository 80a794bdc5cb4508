/*
 * Tests a key-value store kept in an SQLite file, using real files in a temporary folder made
 * afresh for each test. The store is watched from several sides: through its own getters, through
 * the bytes on disk, through a second SQLite connection and from another process. The main
 * promises are that a damaged file is moved aside whole, that a file which cannot be written still
 * yields its values, and that a write which has returned survives a killed process. The lifetime
 * of each store matters, because an open one holds the file against others, so tests close it in
 * an inner block before reopening.
 */
#include "platform/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <vector>

namespace ballast {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PrefStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ballast-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "career.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static void runSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    // A fatal assertion in a helper leaves only the helper; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 tests for a prefix. The log and shared-memory companions are left
      // out so that each broken store counts once.
      if (name.rfind("career.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(PrefStoreTest, ValuesRoundTripAndMissingOrMistypedKeysReadDefaults) {
  PrefStore store(path_);
  EXPECT_EQ(store.notice(), "");
  store.setInt("min", INT_MIN);
  store.setInt("max", INT_MAX);
  store.setFloat("effect", 40.1f);
  store.setString("weapon1S", "1110");
  store.setString("empty", "");
  store.setString("cyrillic", "Новороссийск");

  EXPECT_EQ(store.getInt("min"), INT_MIN);
  EXPECT_EQ(store.getInt("max"), INT_MAX);
  // Exact equality is fair: SQLite keeps real numbers as 8-byte doubles, which hold any finite
  // float without loss.
  EXPECT_EQ(store.getFloat("effect"), 40.1f);
  EXPECT_EQ(store.getString("weapon1S"), "1110");
  EXPECT_EQ(store.getString("cyrillic"), "Новороссийск");
  EXPECT_TRUE(store.hasKey("empty"));
  EXPECT_EQ(store.getString("empty"), "");

  EXPECT_FALSE(store.hasKey("lng"));
  EXPECT_EQ(store.getInt("lng"), 0);
  EXPECT_EQ(store.getFloat("lng"), 0.0f);
  EXPECT_EQ(store.getString("lng"), "");

  // A value of another type is treated as missing, not converted: the text "1110" reads as the
  // integer 0, not 1110.
  EXPECT_EQ(store.getFloat("max"), 0.0f);
  EXPECT_EQ(store.getString("max"), "");
  EXPECT_EQ(store.getInt("effect"), 0);
  EXPECT_EQ(store.getInt("weapon1S"), 0);

  // Writing another type replaces the value; the old type then reads as missing.
  store.setString("max", "text");
  EXPECT_EQ(store.getInt("max"), 0);
  EXPECT_EQ(store.getString("max"), "text");
}

TEST_F(PrefStoreTest, ValuesSurviveReopening) {
  {
    PrefStore store(path_);
    store.setInt("numBoatS", 3);
    // The second write to the same key must replace the first, which the reopened store shows by
    // returning 4.
    store.setInt("numBoatS", 4);
    store.setFloat("angleBoat", 271.25f);
    store.setString("weapon5S", "1200");
  }
  PrefStore store(path_);
  EXPECT_EQ(store.notice(), "");
  EXPECT_EQ(store.getInt("numBoatS"), 4);
  EXPECT_EQ(store.getFloat("angleBoat"), 271.25f);
  EXPECT_EQ(store.getString("weapon5S"), "1200");
}

TEST_F(PrefStoreTest, SqlLikeKeysAndValuesAreStoredLiterally) {
  // The s suffix on the last entry keeps all six characters, including the zero byte. A plain
  // literal would end at "nul", and so would a store that bound text without its length.
  const std::vector<std::string> texts{"it's",     "\"quoted\"", "x'); DROP TABLE prefs; --", "a_c",
                                       "%",        "?1",         "key with\nnewline",         "",
                                       "nul\0in"s};
  {
    PrefStore store(path_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      store.setString(texts[i], texts[i]);
      // The prefix gives the integers keys of their own, so they do not overwrite the texts just
      // stored.
      store.setInt("n" + texts[i], static_cast<int>(i));
    }
  }
  PrefStore store(path_);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(store.getString(texts[i]), texts[i]) << i;
    EXPECT_EQ(store.getInt("n" + texts[i]), static_cast<int>(i)) << i;
  }
  // These two would be found through "a_c" and "%" if keys were matched as LIKE patterns instead
  // of compared for equality.
  EXPECT_FALSE(store.hasKey("abc"));
  EXPECT_FALSE(store.hasKey("anything"));
}

// A store of many pages: 400 keys of 200 characters.
void writeFullStore(const std::string& path) {
  // The values alone take 80,000 bytes, about twenty pages of 4096. Closing the store on return
  // folds the write-ahead log into the main file, and the helpers that cut or overwrite that file
  // depend on this.
  PrefStore store(path);
  for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(200, 'v'));
}

void writeTruncatedStore(const std::string& path) {
  writeFullStore(path);
  const auto size = fs::file_size(path);
  // The header survives the cut but now promises more pages than the file has.
  fs::resize_file(path, size / 2);
}

// A store whose table pages hold garbage halfway: SQLite lists every damaged cell.
void writeDamagedStore(const std::string& path) {
  writeFullStore(path);
  // Opening with both in and out keeps the contents; out alone would empty the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  // With 4096-byte pages this lands in the eleventh page. The header on the first page stays good,
  // so the damage shows only when later pages are read.
  file.seekp(10 * 4096 + 100);
  file << std::string(50, '\xff');
}

TEST_F(PrefStoreTest, BrokenFilesAreMovedAsideAndANewStoreBegins) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());

  struct Case {
    const char* name;
    std::string sql;    // builds the file through SQLite when set
    std::string bytes;  // otherwise the file's raw contents
  };
  const std::vector<Case> cases{
      {"random bytes", "", noise},
      {"text file", "", "lng=1\nnumBoatS=3\n"},
      {"another program's database", "CREATE TABLE scores (name TEXT, points INTEGER)", ""},
      {"wrong table shape", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)", ""},
      {"truncated store", "", ""},
      {"damaged pages", "", "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts in an empty folder; otherwise files moved aside by earlier cases would
    // spoil the count of one.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    // A case with SQL is built through SQLite. Otherwise the word "damaged" selects a builder
    // instead of being written as contents, other bytes are written as they are, and a case with
    // neither becomes a full store cut in half.
    if (!c.sql.empty()) {
      runSql(path_, c.sql.c_str());
    } else if (c.bytes == "damaged") {
      writeDamagedStore(path_);
    } else if (!c.bytes.empty()) {
      writeFile(path_, c.bytes);
    } else {
      writeTruncatedStore(path_);
    }
    // Taken before the store touches the file, to prove later that the move kept every byte.
    const std::string original = readFile(path_);

    std::string notice;
    ::testing::internal::CaptureStderr();
    {
      PrefStore store(path_);
      notice = store.notice();
      // The comparison is exact, so stderr may carry the notice once and nothing more.
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), notice + "\n");
      // The truncated and damaged files were built with this key, so its absence shows the new
      // store takes nothing over from them.
      EXPECT_FALSE(store.hasKey("key1"));
      store.setInt("lng", 1);
    }
    const auto moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(moved[0]), original);
    EXPECT_NE(notice.find("not a valid store"), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos) << "one line, not SQLite's report:\n" << notice;
    EXPECT_NE(notice.find(moved[0].string()), std::string::npos) << notice;

    // The replacement must be a sound store of its own: no notice on the second opening, and the
    // value written after the breakage is there.
    PrefStore reopened(path_);
    EXPECT_EQ(reopened.notice(), "");
    EXPECT_EQ(reopened.getInt("lng"), 1);
  }
}

TEST_F(PrefStoreTest, LogBesideABrokenFileMovesWithIt) {
  // This temporary store closes at the end of the statement, which empties its log into the main
  // file before the next session starts.
  PrefStore(path_).setInt("lng", 1);
  {
    // After the first session's checkpoint the log holds only the table's page, not the header.
    PrefStore store(path_);
    store.setInt("tonnAllS", 9000);
    // The log has to be copied while the store is open, because SQLite deletes it when the last
    // connection closes. It waits under another name until the main file has been replaced.
    fs::copy_file(path_ + "-wal", dir_ / "log");
  }
  writeFile(path_, std::string(8192, 'x'));
  fs::rename(dir_ / "log", path_ + "-wal");

  ::testing::internal::CaptureStderr();
  {
    PrefStore store(path_);
    // SQLite replays a log it finds beside a database of the matching name. Had this one stayed
    // behind, its tonnAllS could have turned up in the new store.
    EXPECT_FALSE(store.hasKey("tonnAllS"));
  }
  ::testing::internal::GetCapturedStderr();
  const auto moved = movedAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readFile(moved[0]), std::string(8192, 'x'));
  EXPECT_TRUE(fs::exists(moved[0].string() + "-wal"));
  // Opening once more checks that the old log does not come back into play later.
  EXPECT_FALSE(PrefStore(path_).hasKey("tonnAllS"));
}

TEST_F(PrefStoreTest, EmptyFilesAreFreshStores) {
  writeFile(path_, "");
  EXPECT_EQ(PrefStore(path_).notice(), "");
  fs::remove(path_);
  runSql(path_, "PRAGMA user_version = 1");
  PrefStore store(path_);
  EXPECT_EQ(store.notice(), "");
  store.setInt("lng", 2);
  EXPECT_EQ(store.getInt("lng"), 2);
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(PrefStoreTest, BreakagesInTheSameSecondKeepEveryMovedFile) {
  ::testing::internal::CaptureStderr();
  // The rounds follow each other at once, so a file name made only from the time in seconds would
  // repeat.
  for (int i = 0; i < 3; ++i) {
    writeFile(path_, "broken " + std::to_string(i));
    PrefStore store(path_);
  }
  ::testing::internal::GetCapturedStderr();
  std::map<std::string, int> contents;
  // Counting by contents shows that no moved file replaced another: each of the three texts must
  // appear exactly once.
  for (const auto& file : movedAside()) ++contents[readFile(file)];
  EXPECT_EQ(contents, (std::map<std::string, int>{{"broken 0", 1}, {"broken 1", 1}, {"broken 2", 1}}));
}

TEST_F(PrefStoreTest, UnopenablePathFallsBackToMemory) {
  writeFile(dir_ / "file", "not a folder");
  // One path leads through a regular file as if it were a folder, the other is a folder itself.
  // SQLite can open neither.
  for (const std::string& path : {(dir_ / "file" / "career.db").string(), dir_.string()}) {
    SCOPED_TRACE(path);
    ::testing::internal::CaptureStderr();
    PrefStore store(path);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("will not be saved"), std::string::npos);
    EXPECT_NE(store.notice().find("will not be saved"), std::string::npos);
    // Without a file the store must still work for the session, so the game can go on.
    store.setFloat("effectBoatsmanS", 45.5f);
    EXPECT_EQ(store.getFloat("effectBoatsmanS"), 45.5f);
  }
  // Neither obstacle is a broken store, so neither may be moved aside or changed.
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(readFile(dir_ / "file"), "not a folder");
}

TEST_F(PrefStoreTest, StoreThatCannotBeWrittenIsLoadedAndPlayedUnsaved) {
  {
    PrefStore store(path_);
    store.setInt("lng", 3);
    store.setString("weapon1S", "1210");
  }
  struct Case {
    const char* name;
    // Returns whether the obstacle could be set up. A connection opened here is handed back
    // through other, since the lock lasts only as long as that connection.
    bool (*spoil)(const std::string& path, sqlite3*& other);
    void (*mend)(const std::string& path);
  };
  const Case cases[] = {
      {"locked by another program",
       [](const std::string& path, sqlite3*& other) {
         // In write-ahead mode BEGIN EXCLUSIVE alone still admits readers. The exclusive locking
         // mode shuts them out as well, so the store has to get at the values in spite of that.
         return sqlite3_open(path.c_str(), &other) == SQLITE_OK &&
                sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) ==
                    SQLITE_OK;
       },
       [](const std::string&) {}},
      // Whoever runs as root writes any file; there the read-only case cannot be made.
      {"read-only file",
       [](const std::string& path, sqlite3*&) {
         fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return geteuid() != 0;
       },
       [](const std::string& path) { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sqlite3* other = nullptr;
    const bool spoiled = c.spoil(path_, other);
    if (spoiled) {
      ::testing::internal::CaptureStderr();
      {
        PrefStore store(path_);
        EXPECT_NE(store.notice().find("its career is loaded, but nothing of this session will be saved"),
                  std::string::npos)
            << store.notice();
        EXPECT_EQ(store.getInt("lng"), 3);
        EXPECT_EQ(store.getString("weapon1S"), "1210");
        // The session sees its own change, but the file must not: the reopened store below still
        // reads 3.
        store.setInt("lng", 4);
        EXPECT_EQ(store.getInt("lng"), 4);
      }
      ::testing::internal::GetCapturedStderr();
    }
    // This has to come before the file is opened again, because closing releases the lock. For a
    // case that opened no connection the pointer is null, which sqlite3_close accepts.
    sqlite3_close(other);
    c.mend(path_);
    EXPECT_TRUE(movedAside().empty());
    EXPECT_EQ(PrefStore(path_).getInt("lng"), 3);
  }
}

TEST_F(PrefStoreTest, SecondStoreOnTheSameFileIsRefusedUntilTheFirstProcessIsGone) {
  {
    PrefStore first(path_);
    first.setInt("lng", 2);
    // The first store is still open, so this one is refused: it reports why and shows none of the
    // first one's values.
    PrefStore second(path_);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_NE(second.notice().find(path_), std::string::npos) << second.notice();
    EXPECT_NE(second.notice().find("--store"), std::string::npos) << second.notice();
    EXPECT_FALSE(second.hasKey("lng"));
    EXPECT_FALSE(first.heldElsewhere());
  }
  // A game killed outright leaves no lock behind.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The block above has closed both stores before the fork. SQLite connections must not be
    // carried into a child process, so the child opens its own.
    PrefStore store(path_);
    store.setInt("lng", 1);
    // SIGKILL runs no destructors, so the store is never closed and its last write may exist only
    // in the log.
    raise(SIGKILL);
  }
  int status = 0;
  // Waiting matters: the child's hold on the file ends only when the process is gone.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  PrefStore after(path_);
  EXPECT_FALSE(after.heldElsewhere());
  EXPECT_EQ(after.getInt("lng"), 1);
}

TEST_F(PrefStoreTest, BatchIsOneCommitAndNestedBatchesJoinIt) {
  PrefStore store(path_);
  sqlite3* other = nullptr;
  // A separate connection sees only what has been committed, which makes it the witness for when a
  // batch reaches the file.
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  auto othersSee = [other](const char* key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(other, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    const bool seen = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    // Finalizing ends the read, so the next question sees the newest commit and no read stays
    // open.
    sqlite3_finalize(stmt);
    return seen;
  };
  {
    const PrefStore::Batch outer(store);
    store.setInt("lng", 1);
    {
      const PrefStore::Batch inner(store);
      store.setFloat("effectBoatsmanS", 40);
    }
    EXPECT_EQ(store.getFloat("effectBoatsmanS"), 40.0f);
    // The inner batch has already ended here. Its end must not commit anything, because the outer
    // one is still open.
    EXPECT_FALSE(othersSee("lng"));
    EXPECT_FALSE(othersSee("effectBoatsmanS"));
  }
  EXPECT_TRUE(othersSee("lng"));
  EXPECT_TRUE(othersSee("effectBoatsmanS"));

  // One write that fails (a full disk, say) loses the whole batch, not a part of it.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'numBoatS' "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The trigger is stored in the database itself, so it keeps rejecting numBoatS after this
  // connection has closed.
  sqlite3_close(other);
  ::testing::internal::CaptureStderr();
  {
    const PrefStore::Batch batch(store);
    // This write comes before the failing one and tonnAllS after it. Both must vanish, so the
    // writes that follow a failure are dropped too instead of being committed on their own.
    store.setInt("skillSudakS", 7);
    store.setInt("numBoatS", 1);
    store.setInt("tonnAllS", 0);
  }
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Could not save \"numBoatS\""), std::string::npos);
  EXPECT_FALSE(store.hasKey("skillSudakS"));
  EXPECT_FALSE(store.hasKey("tonnAllS"));
  // The failure ends with its batch, and the next single write works normally.
  store.setInt("tonnAllS", 900);
  EXPECT_EQ(store.getInt("tonnAllS"), 900);
}

TEST_F(PrefStoreTest, FailedWritesAreReportedOnce) {
  PrefStore store(path_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // This takes the write lock and holds it, so the store can still read but each of its writes
  // fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ::testing::internal::CaptureStderr();
  store.setInt("tonnAllS", 1500);
  store.setString("weapon1S", "1210");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Could not save \"tonnAllS\""), std::string::npos) << err;
  // The second write failed as well but stays silent, so a lasting fault does not flood stderr.
  EXPECT_EQ(err.find("weapon1S"), std::string::npos) << err;
  // Closing rolls back the open transaction and frees the lock, so the next write can succeed.
  sqlite3_close(other);

  store.setInt("tonnAllS", 3000);
  EXPECT_EQ(store.getInt("tonnAllS"), 3000);
}

TEST_F(PrefStoreTest, KilledWriterLosesNoReportedWrite) {
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(reports[0]);
    PrefStore store(path_);
    for (std::int32_t i = 1; i < 10'000'000; ++i) {
      store.setInt("burst" + std::to_string(i), i);
      store.setInt("last", i);
      // The number is sent only after both writes have returned, so whatever the parent reads is a
      // write the store has claimed as done. _exit keeps the child from running the test
      // framework's own shutdown.
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(0);
  }
  // While the parent held a writing end itself, its last read loop would never see the end of the
  // pipe.
  close(reports[1]);
  std::int32_t reported = 0;
  std::int32_t value = 0;
  while (reported < 500 && read(reports[0], &value, sizeof value) == sizeof value) reported = value;
  // Reports sent before the kill may still be in the pipe. They count as promises too, so the loop
  // that follows drains it to the end.
  kill(child, SIGKILL);
  while (read(reports[0], &value, sizeof value) == sizeof value) reported = value;
  close(reports[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that ended by itself, after a failed report or all its rounds, would prove nothing
  // about a kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed mid-burst";

  PrefStore store(path_);
  EXPECT_EQ(store.notice(), "");
  for (std::int32_t i = 1; i <= reported; ++i) ASSERT_EQ(store.getInt("burst" + std::to_string(i)), i);
  EXPECT_GE(store.getInt("last"), reported);
  // The kill can fall between a write and its report. If 612 was the last report, the store may
  // hold 612 or 613, but no more.
  EXPECT_LE(store.getInt("last"), reported + 1);
}

TEST_F(PrefStoreTest, DefaultPathFollowsXdgAndCreatesTheFolder) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate the pointers from getenv; afterwards the
  // pointers serve only to tell whether a variable was set.
  const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
  const std::string savedHome = oldHome != nullptr ? oldHome : "";

  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  EXPECT_EQ(PrefStore::defaultPath(), (dir_ / "xdg/ballast/career.db").string());
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg/ballast"));

  // The XDG rules call for absolute paths and have relative ones ignored, so the folder under HOME
  // is used instead.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(PrefStore::defaultPath(), (dir_ / ".local/share/ballast/career.db").string());
  EXPECT_TRUE(fs::is_directory(dir_ / ".local/share/ballast"));

  // A variable that was not set is removed again, not left empty. The checks above are all EXPECT,
  // so a failure still reaches these lines, and later tests get their environment back.
  oldXdg != nullptr ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome != nullptr ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace ballast
