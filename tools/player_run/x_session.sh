# Sourced by the player runs: starts Xvfb and the game on it with a script, and clicks in canvas units.
# Needs bin, work, w, h, size set; leaves xvfb and game as the two process ids.
play_under_x() {
  display=:$((90 + $$ % 100))
  Xvfb "$display" -screen 0 "${w}x${h}x24" -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  "$bin" --store "$work/career.db" --size "$size" --script "$work/shots.txt" > "$work/game.log" 2>&1 &
  game=$!
  xdotool search --sync --name Ballast > /dev/null
}

# Canvas units to window pixels: the canvas is 1920 x 1080 units scaled to the window (16:9 here).
px() { echo "$(( $1 * w / 1920 )) $(( h - $2 * h / 1080 ))"; }
click() { xdotool mousemove $(px "$1" "$2") click 1; }
