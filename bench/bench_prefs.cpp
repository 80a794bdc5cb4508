/*
 * Measures what one saved integer costs through PrefStore and through a bare SQLite statement
 * doing the same write. Each benchmark writes to a database in its own temporary folder, which is
 * deleted when the benchmark returns.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs_store.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one benchmark's file, on the same disk as the real data folder would be.
class ScratchDir {
public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "ballast-bench-prefs-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so the path is taken only after it
    // succeeds.
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~ScratchDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string file() const { return (dir_ / "career.db").string(); }

private:
  fs::path dir_;
};

void storeSetInt(benchmark::State& state) {
  // Declared before the store, so the store is destroyed before its folder is removed.
  const ScratchDir dir;
  ballast::PrefStore store(dir.file());
  int value = 0;
  for (auto _ : state) store.setInt("Date", ++value);
  benchmark::DoNotOptimize(store.getInt("Date"));
}
BENCHMARK(storeSetInt);

// The floor: the same committed write straight through SQLite, same pragmas, one prepared statement.
void bareSqliteUpsert(benchmark::State& state) {
  const ScratchDir dir;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  if (sqlite3_open(dir.file().c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs "
                   "(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                   nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                         nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is read before closing.
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  int value = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, "Date", 4, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 3, ++value);
    // No transaction is open, so each step commits by itself.
    const bool done = sqlite3_step(upsert) == SQLITE_DONE;
    // A stepped statement must be reset before it can be bound again.
    sqlite3_reset(upsert);
    if (!done) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
  }
  // Finalized first, because sqlite3_close refuses to close a connection with live statements.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(bareSqliteUpsert);

}  // namespace

BENCHMARK_MAIN();
