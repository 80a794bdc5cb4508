#!/bin/sh
# The long robustness runs, about half an hour in all: the kill test, both fuzz targets under libFuzzer
# (clang, AddressSanitizer + UBSan) and the monkey soak. Each prints its figures; the first that
# fails stops the script. Logs, corpora and crash inputs go to build/robustness/ (never committed).
# Sizes can be set: KILLS=600 FUZZ_SECONDS=420 SOAK_HOURS=100 SOAK_MINUTES=8 scripts/robustness.sh
set -eu
cd "$(dirname "$0")/.."
KILLS=${KILLS:-600}
FUZZ_SECONDS=${FUZZ_SECONDS:-420}
SOAK_HOURS=${SOAK_HOURS:-100}
SOAK_MINUTES=${SOAK_MINUTES:-8}
JOBS=${JOBS:-6}
scripts/setup.sh --fuzz
OUT=build/robustness
mkdir -p "$OUT"

# The game and the soak under the sanitizers, as the tests build them.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Asan >/dev/null
cmake --build build/asan -j"$JOBS" --target ballast monkey_soak
# The fuzz targets with clang: the whole game instrumented for coverage, linked with libFuzzer.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Asan -DBALLAST_FUZZ=ON \
  -DBALLAST_WINDOWED=OFF -DBALLAST_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build/fuzz -j"$JOBS" --target fuzz_script fuzz_store

echo "== kill test: $KILLS kills"
python3 tools/robustness/kill_test.py --binary build/asan/ballast --kills "$KILLS"

fuzz() {
  name=$1
  shift
  echo "== $name: $FUZZ_SECONDS s"
  rm -rf "$OUT/$name" && mkdir -p "$OUT/$name/corpus" "$OUT/$name/crashes"
  # Sanitizer reports go to files too: the store target quiets the store's own notices on stderr.
  if ASAN_OPTIONS="log_path=$OUT/$name/sanitizer" UBSAN_OPTIONS="log_path=$OUT/$name/sanitizer" \
    "build/fuzz/tools/robustness/$name" -max_total_time="$FUZZ_SECONDS" -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$OUT/$name/crashes/" -print_final_stats=1 "$OUT/$name/corpus" "$@" \
    >"$OUT/$name/log" 2>&1; then
    result="no crash"
  else
    result="CRASH: see $OUT/$name/crashes/ and $OUT/$name/sanitizer.*"
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/$name/log")
  echo "$name: ${execs:-?} executions, $result"
  case $result in CRASH*) exit 1 ;; esac
}
fuzz fuzz_script -max_len=2048 tests/scenarios
fuzz fuzz_store tools/robustness/seeds

echo "== monkey soak: $SOAK_HOURS game hours (at most $SOAK_MINUTES minutes)"
# A small quarantine of freed memory: AddressSanitizer's default 256 MB would read as a leak.
ASAN_OPTIONS=quarantine_size_mb=16 \
  build/asan/tools/robustness/monkey_soak --game-hours "$SOAK_HOURS" --wall-minutes "$SOAK_MINUTES"
