#!/bin/sh
# Builds the windowed game (Release) and starts it; extra arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBALLAST_BENCH=OFF >/dev/null
cmake --build build/release --target ballast
exec build/release/ballast "$@"
