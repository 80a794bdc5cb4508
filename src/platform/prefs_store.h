#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ballast {

// The saved game: integers, floats and strings by key in one SQLite file, each write committed at once.
class PrefStore {
public:
  // Opens or creates the store file; a file that is not a valid store is moved aside to
  // "<path>.broken-<UTC yyyymmdd-hhmmss>" and a fresh store is made; a file that cannot be
  // written leaves an in-memory store holding what could be read of it. Either way one message
  // goes to stderr and notice(). A store another running game holds is not opened (heldElsewhere).
  explicit PrefStore(const std::string& path);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Whether the key holds a value of any type.
  bool hasKey(std::string_view key) const;
  // The type the key holds: "int", "float" or "string"; "" when missing.
  std::string typeOf(std::string_view key) const;
  // The key's integer; 0 when missing or holding another type.
  int getInt(std::string_view key) const;
  // The key's float; 0.0f when missing or holding another type.
  float getFloat(std::string_view key) const;
  // The key's string; "" when missing or holding another type.
  std::string getString(std::string_view key) const;
  // Stores an integer under the key, replacing whatever it held, and commits it.
  void setInt(std::string_view key, int value);
  // Stores a float under the key, replacing whatever it held, and commits it.
  void setFloat(std::string_view key, float value);
  // Stores a string under the key, replacing whatever it held, and commits it.
  void setString(std::string_view key, std::string_view value);

  // What the player should be told about the saved game (a file moved aside, or no saving); empty if all is well.
  const std::string& notice() const;
  // Whether another running game holds the file; the store is then empty, unsaved, and notice() says so.
  bool heldElsewhere() const { return heldElsewhere_; }

  // Writes made while it lives go in one commit, all or none (a failed write drops the rest);
  // a batch begun inside another joins it.
  class Batch {
  public:
    explicit Batch(PrefStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    PrefStore& store_;
  };

  // The default store file, $XDG_DATA_HOME/ballast/career.db or ~/.local/share/ballast/career.db; creates the folder.
  static std::string defaultPath();

private:
  enum class Opened { valid, broken, unusable };

  bool lock(const std::string& path);
  void unlock();
  Opened openFile(const std::string& path, std::string& reason);
  bool salvage(const std::string& path);
  bool copyRows(sqlite3* saved);
  void beginBatch();
  void endBatch();
  static Opened check(sqlite3* db, std::string& reason);
  static Opened failure(sqlite3* db, int rc, std::string& reason);
  bool prepare(std::string& reason);
  void close();
  void tell(const std::string& message);
  bool bindKey(std::string_view key, const char* type);
  void commit(std::string_view key, bool bound);
  void reportFailure(std::string_view what);

  std::string path_;
  std::string notice_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool failureReported_ = false;
  bool heldElsewhere_ = false;
  int lockFd_ = -1;
  int batchDepth_ = 0;
  bool batchOpen_ = false;
  bool batchFailed_ = false;
};

}  // namespace ballast
