#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "app/game_session.h"
#include "app/scratch_dir.h"
#include "platform/headless/headless_backend.h"

namespace ballast::bench {

// The whole game, headless, on a new saved game in a folder of its own that goes with it.
struct FreshGame {
  ScratchDir dir;
  HeadlessBackend backend;
  GameSession session{backend, options(dir)};

  // Starts the game and restarts it, so every class-wide field is at its start value whatever an earlier
  // benchmark of this process left there; false, with the benchmark skipped, when it does not start.
  bool start(benchmark::State& state) {
    std::string error;
    if (session.start(error) && session.restart(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
  }

 private:
  static SessionOptions options(const ScratchDir& d) {
    SessionOptions o;
    o.storePath = d.path() + "/career.db";
    return o;
  }
};

}  // namespace ballast::bench
