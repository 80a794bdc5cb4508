#!/bin/sh
# Builds the game as a page: build/web/ballast.html with its .js, .wasm and .data (or into BUILD_DIR).
# The libraries come from build_deps.sh, built once and kept outside the repository.
#   tools/web/build_page.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="${1:-$root/build/web}"
# Debian's emscripten needs its node modules and its python named.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
"$here/build_deps.sh"
if [ ! -f "$out/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$out"
echo "page: $out/ballast.html"
