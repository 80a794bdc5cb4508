#!/bin/sh
# The browser test: builds the page beside the desktop build (the libraries are built once and cached
# outside the repository) and plays it in headless Chromium with touch.
#   tools/web/browser_test.sh [BUILD_DIR] [--shots DIR] [--measure]
# Skipped (exit 77) with one line where emscripten, Chromium or node cannot be had.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/build/web"
case "${1:-}" in --*|"") ;; *) out="$1"; shift ;; esac
for tool in emcc emcmake chromium node; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "browser test skipped: $tool is not installed (scripts/setup.sh installs emscripten and chromium)"
    exit 77
  fi
done

log="$out.log"
mkdir -p "$(dirname "$out")"
fail() { echo "browser test: $1 failed:"; tail -n 40 "$log"; exit 1; }
"$here/build_page.sh" "$out" >"$log" 2>&1 || fail "building the page"
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent) >>"$log" 2>&1 || fail "installing playwright-core"
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
python3 - "$port" <<'PY'
import socket, sys, time
for _ in range(100):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), 0.2).close()
        break
    except OSError:
        time.sleep(0.1)
PY
node "$here/browser_test.js" "http://127.0.0.1:$port/ballast.html" "$@"
