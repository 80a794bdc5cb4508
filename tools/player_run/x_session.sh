# Shared by the player runs: a scratch folder, a career, an Xvfb display, the game under it, and real
# clicks and console lines. Source it after setting bin, out, lang and size; the run writes the game's
# script into $shots.
w=${size%x*} h=${size#*x}
mkdir -p "$out"
work=$(mktemp -d) shots=$work/shots.txt tag="$lang-$size"
trap 'kill ${game:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT

# A career at Novorossiysk in the chosen language, on the first day of the year, unless the run starts from a
# first start (fresh=1); $career may add store lines (a trained crew, say).
if [ "${fresh:-}" != 1 ]; then
  printf 'store lng %s\nstore numBoatS 1\nstore appPointS 1\n%brun 0.1\n' "$lang" "${career:-}" > "$work/career.txt"
  "$bin" --headless --store "$work/career.db" --script "$work/career.txt" > /dev/null
fi

# Starts Xvfb and the game on the career store $work/career.db with the script $shots; sets game and xvfb.
start_game() {
  display=:$((90 + $$ % 100))
  Xvfb "$display" -screen 0 "${w}x${h}x24" -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  "$bin" --store "$work/career.db" --size "$size" --script "$shots" > "$work/game.log" 2>&1 &
  game=$!
  xdotool search --sync --name Ballast > /dev/null
}

# Waits until the game's script has reported $1 checks (each "ok" or "FAIL line"), so a click follows what the
# game has done rather than a guess of how long a slow machine takes to do it; gives up when the game has ended.
reached() {
  while :; do
    n=$(grep -c -E '^(ok|FAIL line)' "$work/game.log" 2>/dev/null || true)
    [ "${n:-0}" -lt "$1" ] || return 0
    kill -0 "$game" 2>/dev/null || return 0
    sleep 0.3
  done
}

# Canvas units to window pixels: the canvas is 1920 x 1080 units scaled to the window (16:9 here).
px() { echo "$(( $1 * w / 1920 )) $(( h - $2 * h / 1080 ))"; }
click() { xdotool mousemove $(px "$1" "$2") click 1; }

# A held drag from one canvas point to another in a few steps.
drag() {
  xdotool mousemove $(px "$1" "$2") mousedown 1
  for i in 1 2 3 4 5; do
    xdotool mousemove $(px $(( $1 + ($3 - $1) * i / 5 )) $(( $2 + ($4 - $2) * i / 5 ))); sleep 0.2
  done
  xdotool mouseup 1
}

# Types one line into the in-game console and closes it again.
console() {
  xdotool key grave
  sleep 1
  xdotool type --delay 60 "$1"
  sleep 1
  xdotool key Return
  sleep 1
  xdotool key grave
}

# Script lines for the fight runs: the convoy reported south of the boat as the global map would (seed 22
# puts two cargo ships across the boat's course out of port), and the check that it came.
report_convoy='set Map.rConvoi 2.657
set Map.angleConvoi -2.479
call Scenario.createConvoi
run 1
expect exists suh1Pref(Clone)'

# Periscope depth on the depth panel once the script has reported $1 checks, and once it has reported $2 (the
# boat at periscope depth and the convoy the script reports across its course) the periscope raised and set
# to x4, a drag on the glass to trim the aim, the launcher button.
fire_at_convoy() {
  reached "$1"
  click 236 693           # depth panel: periscope depth
  reached "$2"
  click 714 114           # the periscope
  sleep 2
  click 714 204           # its zoom, x4
  sleep 2
  drag 900 540 1000 540   # trim the aim on the glass
  sleep 1
  click 245 993           # the launcher button
}

# The tactical map's button, its zoom slider to 3 (a view 30 units high), waypoint mode, a waypoint 46 units
# east of the boat and one 25 beyond it to the north, and once the script has reported $1 checks the time
# slider to x10.
route_on_tactical_map() {
  click 1195 875
  sleep 2
  drag 310 85 341 85
  sleep 1
  click 105 615
  sleep 1
  click 1800 540
  sleep 1
  click 1800 1000
  reached "$1"
  drag 1130 85 1718 85
}

# Waits for the game's script to end, prints its log and exits with its status.
finish() {
  status=0
  wait "$game" || status=$?
  cat "$work/game.log"
  exit $status
}
