# The frame of a player's run, sourced by the run scripts once bin, out, lang and size are set: a career at
# Novorossiysk in the chosen language, a fresh Xvfb, the game on the script "$work/shots.txt", and the
# helpers that click in canvas units. The game's script waits in game time, the clicks in real time: slow
# software rendering makes game time lag, so scripts wait generously and check what happened.
w=${size%x*} h=${size#*x}
tag="$lang-$size"
mkdir -p "$out"
work=$(mktemp -d)
game='' xvfb=''
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

printf 'store lng %s\nstore numBoatS 1\nstore appPointS 1\nrun 0.1\n' "$lang" > "$work/career.txt"
"$bin" --headless --store "$work/career.db" --script "$work/career.txt" > /dev/null

# Starts the game in its window on "$work/shots.txt" and waits until the window is up.
start_game() {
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

# Waits for the game's script to end, shows its log and exits with its status.
finish() {
  status=0
  wait $game || status=$?
  cat "$work/game.log"
  exit $status
}
