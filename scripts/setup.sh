#!/bin/sh
# Installs the Debian packages Ballast builds with, only those that are missing.
# With --fuzz also clang and its libFuzzer, which only scripts/robustness.sh needs.
set -eu
PACKAGES="build-essential cmake pkg-config ninja-build libgtest-dev libgmock-dev libbenchmark-dev
libbullet-dev libsdl2-dev libglm-dev libfreetype-dev fonts-dejavu-core libsqlite3-dev libstb-dev
libgl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 xvfb xauth xdotool python3-numpy python3-pil"
if [ "${1:-}" = "--fuzz" ]; then PACKAGES="$PACKAGES clang libclang-rt-14-dev"; fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# The browser build and its test; without them the game and every other test still build and run.
BROWSER_PACKAGES="emscripten chromium dpkg-dev"
browser=""
for p in $BROWSER_PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || browser="$browser $p"
done
command -v npm >/dev/null 2>&1 || browser="$browser npm"
[ -z "$missing$browser" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
if [ -n "$browser" ]; then
  echo "setup: installing$browser (for the browser build)"
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $browser ||
    echo "setup: could not install$browser; the browser test will be skipped"
fi
