#include "platform/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/data_dir.h"

namespace ballast {
namespace {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// The table and the columns an existing file must show to count as a store; keep them in step.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
struct Column {
  std::string_view name;
  std::string_view type;
  int primaryKey;
};
constexpr std::array<Column, 3> kColumns{{{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}}};

constexpr const char* kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";

// Files SQLite keeps beside a store in WAL mode; they travel with it when it is moved aside.
constexpr std::array<const char*, 2> kSideFiles{"-wal", "-shm"};

std::string_view columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text == nullptr ? std::string_view() : std::string_view(text, sqlite3_column_bytes(stmt, column));
}

int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // An empty view may carry no pointer, which SQLite would store as NULL instead of "".
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

struct Finalize {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepareOnce(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  return Statement(stmt);
}

// The kept look-up statement stepped onto the key's row; reset when done so it can be reused.
class Row {
public:
  Row(sqlite3_stmt* select, std::string_view key, const char* type) : stmt_(select) {
    found_ = stmt_ != nullptr && bindText(stmt_, 1, key) == SQLITE_OK && sqlite3_step(stmt_) == SQLITE_ROW &&
             (type == nullptr || columnText(stmt_, 0) == type);
  }
  ~Row() { sqlite3_reset(stmt_); }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  explicit operator bool() const { return found_; }
  sqlite3_stmt* stmt() const { return stmt_; }

private:
  sqlite3_stmt* stmt_;
  bool found_ = false;
};

std::string movedName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc);
  // Two breakages within one second must not overwrite the first moved file.
  const std::string base = path + ".broken-" + stamp.data();
  std::string name = base;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(name, error); ++n) name = base + "-" + std::to_string(n);
  return name;
}

void moveAside(const std::string& path, const std::string& moved, std::error_code& error) {
  std::filesystem::rename(path, moved, error);
  if (error) return;
  // The log holds the latest part of the moved data; SQLite would delete it beside the new, empty file.
  for (const char* side : kSideFiles) {
    std::error_code ignored;
    if (std::filesystem::exists(path + side, ignored)) std::filesystem::rename(path + side, moved + side, ignored);
  }
}

// The first line of what the integrity check found, without its "*** in database main ***" heading:
// the player is told in one line that the file is damaged, not given SQLite's page-by-page list.
std::string firstProblem(std::string_view report) {
  constexpr std::string_view kHeading = "*** in database main ***\n";
  if (report.substr(0, kHeading.size()) == kHeading) report.remove_prefix(kHeading.size());
  return std::string(report.substr(0, report.find('\n')));
}

// The file as an SQLite URI with the query; characters a URI gives meaning to are escaped.
std::string fileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%' || static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 4> hex{};
      std::snprintf(hex.data(), hex.size(), "%%%02X", static_cast<unsigned char>(c));
      uri += hex.data();
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

}  // namespace

PrefStore::PrefStore(const std::string& path) : path_(path) {
  std::string reason;
  if (!lock(path)) {
    // Two games writing one career value by value would mix two careers into one.
    heldElsewhere_ = true;
    notice_ = "the saved game \"" + path +
              "\" is open in another Ballast game; close that game, or give this one another saved game with "
              "--store FILE";
    openFile(":memory:", reason);
    return;
  }
  Opened opened = openFile(path, reason);
  if (opened == Opened::broken) {
    close();
    const std::string moved = movedName(path);
    std::error_code error;
    moveAside(path, moved, error);
    if (error) {
      reason = "it is not a valid store (" + reason + ") and could not be moved aside: " + error.message();
      opened = Opened::unusable;
    } else {
      tell("Saved game \"" + path + "\" is not a valid store (" + reason + "); it was moved to \"" + moved +
           "\" and a new career begins.");
      lock(path);
      opened = openFile(path, reason);
    }
  }
  if (opened != Opened::valid) {
    close();
    std::string ignored;
    openFile(":memory:", ignored);
    if (salvage(path)) {
      tell("Saved game \"" + path + "\" cannot be written (" + reason +
           "); its career is loaded, but nothing of this session will be saved.");
    } else {
      tell("Saved game \"" + path + "\" cannot be used (" + reason + "); this career will not be saved.");
    }
  }
}

PrefStore::~PrefStore() {
  close();
  unlock();
}

bool PrefStore::lock(const std::string& path) {
  unlock();
  if (path.empty() || path == ":memory:") return true;
  // The lock is on the store file itself and goes with the process however it ends, even by a kill.
  lockFd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // A file that cannot even be read fails to open as a store as well, and says why there.
  if (lockFd_ < 0 || flock(lockFd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  unlock();
  return false;
}

void PrefStore::unlock() {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

bool PrefStore::salvage(const std::string& path) {
  // Read-only as SQLite would normally read it; then as a file nobody changes, for a folder where
  // not even the shared-memory file beside it can be made.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* saved = nullptr;
    const std::string uri = fileUri(path, query);
    const bool copied =
        sqlite3_open_v2(uri.c_str(), &saved, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        copyRows(saved);
    sqlite3_close(saved);
    if (copied) return true;
  }
  return false;
}

bool PrefStore::copyRows(sqlite3* saved) {
  std::string reason;
  if (check(saved, reason) != Opened::valid || upsert_ == nullptr) return false;
  int rc = SQLITE_OK;
  const Statement rows = prepareOnce(saved, kSelectAll, rc);
  if (rc != SQLITE_OK) return false;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    // Key, type and value, as they stand in the file.
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column)
      sqlite3_bind_value(upsert_, column + 1, sqlite3_column_value(rows.get(), column));
    const bool stored = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    if (!stored) return false;
  }
  return rc == SQLITE_DONE;
}

PrefStore::Opened PrefStore::openFile(const std::string& path, std::string& reason) {
  if (path.empty()) {
    reason = "no data folder is known";
    return Opened::unusable;
  }
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    return Opened::unusable;
  }
  // Until the file is known to be a store, closing must not write the log into it or delete the log.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const Opened health = check(db_, reason);
  if (health != Opened::valid) return health;
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return Opened::unusable;
  }
  return prepare(reason) ? Opened::valid : Opened::unusable;
}

PrefStore::Opened PrefStore::failure(sqlite3* db, int rc, std::string& reason) {
  reason = sqlite3_errmsg(db);
  // Only a file SQLite cannot read as a database is broken; busy or I/O trouble leaves it alone.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::broken : Opened::unusable;
}

PrefStore::Opened PrefStore::check(sqlite3* db, std::string& reason) {
  int rc = SQLITE_OK;
  const Statement integrity = prepareOnce(db, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK || (rc = sqlite3_step(integrity.get())) != SQLITE_ROW) return failure(db, rc, reason);
  if (columnText(integrity.get(), 0) != "ok") {
    reason = firstProblem(columnText(integrity.get(), 0));
    return Opened::broken;
  }

  // A file without any table is a store that was created and never written.
  const Statement count = prepareOnce(db, "SELECT count(*) FROM sqlite_master", rc);
  if (rc != SQLITE_OK || (rc = sqlite3_step(count.get())) != SQLITE_ROW) return failure(db, rc, reason);
  if (sqlite3_column_int(count.get(), 0) == 0) return Opened::valid;

  const Statement info = prepareOnce(db, "PRAGMA table_info(prefs)", rc);
  if (rc != SQLITE_OK) return failure(db, rc, reason);
  std::size_t columns = 0;
  bool same = true;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    same = same && columns < kColumns.size() && columnText(info.get(), 1) == kColumns[columns].name &&
           columnText(info.get(), 2) == kColumns[columns].type &&
           sqlite3_column_int(info.get(), 5) == kColumns[columns].primaryKey;
    ++columns;
  }
  if (rc != SQLITE_DONE) return failure(db, rc, reason);
  if (columns == 0) {
    reason = "it holds no preference table";
    return Opened::broken;
  }
  if (!same || columns != kColumns.size()) {
    reason = "its preference table has other columns";
    return Opened::broken;
  }
  return Opened::valid;
}

bool PrefStore::prepare(std::string& reason) {
  // WAL with synchronous=NORMAL: a commit has reached the log file (the system's page cache) before
  // a set returns, so a killed or crashed process loses nothing written; a power cut may drop the
  // last commits but never corrupts the file. FULL would add an fsync to every write, milliseconds
  // in the middle of a physics step, for the power-cut case only.
  const bool ok = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v3(db_, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK;
  if (!ok) reason = sqlite3_errmsg(db_);
  return ok;
}

void PrefStore::close() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  select_ = nullptr;
  upsert_ = nullptr;
  db_ = nullptr;
}

void PrefStore::tell(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  if (!notice_.empty()) notice_ += '\n';
  notice_ += message;
}

bool PrefStore::hasKey(std::string_view key) const { return static_cast<bool>(Row(select_, key, nullptr)); }

std::string PrefStore::typeOf(std::string_view key) const {
  const Row row(select_, key, nullptr);
  return row ? std::string(columnText(row.stmt(), 0)) : std::string();
}

int PrefStore::getInt(std::string_view key) const {
  const Row row(select_, key, kInt);
  return row ? sqlite3_column_int(row.stmt(), 1) : 0;
}

float PrefStore::getFloat(std::string_view key) const {
  const Row row(select_, key, kFloat);
  return row ? static_cast<float>(sqlite3_column_double(row.stmt(), 1)) : 0.0f;
}

std::string PrefStore::getString(std::string_view key) const {
  const Row row(select_, key, kString);
  return row ? std::string(columnText(row.stmt(), 1)) : std::string();
}

void PrefStore::setInt(std::string_view key, int value) {
  commit(key, bindKey(key, kInt) && sqlite3_bind_int(upsert_, 3, value) == SQLITE_OK);
}

void PrefStore::setFloat(std::string_view key, float value) {
  commit(key, bindKey(key, kFloat) && sqlite3_bind_double(upsert_, 3, value) == SQLITE_OK);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
  commit(key, bindKey(key, kString) && bindText(upsert_, 3, value) == SQLITE_OK);
}

bool PrefStore::bindKey(std::string_view key, const char* type) {
  return upsert_ != nullptr && bindText(upsert_, 1, key) == SQLITE_OK &&
         sqlite3_bind_text(upsert_, 2, type, -1, SQLITE_STATIC) == SQLITE_OK;
}

void PrefStore::commit(std::string_view key, bool bound) {
  if (upsert_ == nullptr) return;
  // After a failure inside a batch the batch is lost; a later write must not land on its own.
  if (!batchFailed_ && !(bound && sqlite3_step(upsert_) == SQLITE_DONE)) {
    batchFailed_ = batchOpen_;
    reportFailure(key);
  }
  sqlite3_reset(upsert_);
}

void PrefStore::reportFailure(std::string_view what) {
  if (failureReported_) return;
  failureReported_ = true;
  std::fprintf(stderr, "Could not save \"%.*s\" to \"%s\": %s (later failures are not reported)\n",
               static_cast<int>(what.size()), what.data(), path_.c_str(), sqlite3_errmsg(db_));
}

PrefStore::Batch::Batch(PrefStore& store) : store_(store) { store_.beginBatch(); }

PrefStore::Batch::~Batch() { store_.endBatch(); }

void PrefStore::beginBatch() {
  if (batchDepth_++ > 0 || db_ == nullptr) return;
  batchFailed_ = false;
  // When the batch cannot begin its writes still go, one by one.
  batchOpen_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PrefStore::endBatch() {
  if (--batchDepth_ > 0 || !batchOpen_) return;
  batchOpen_ = false;
  const bool failed = batchFailed_;
  batchFailed_ = false;
  if (!failed && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
  if (!failed) reportFailure("a batch of values");
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

const std::string& PrefStore::notice() const { return notice_; }

std::string PrefStore::defaultPath() {
  const std::string dir = gameDataDir();
  return dir.empty() ? std::string() : dir + "/career.db";
}

}  // namespace ballast
