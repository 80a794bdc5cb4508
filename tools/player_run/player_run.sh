#!/bin/sh
# Plays the first minutes of a patrol through real X input (xdotool) under Xvfb and keeps screenshots:
# full ahead on the telegraph, a touch on the compass ring to the east, stop, a dive ordered through the
# console, the camera under water. The game's own script only waits, checks and takes the pictures.
# usage: tools/player_run/player_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

# The game's script waits for what each click does (wait ... max SECONDS: slow software rendering makes
# game time lag the clicks); the clicks follow its checks (reached N), so neither side guesses a time.
tag="$lang-$size"
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 5
screenshot $out/1-start-$tag.png
expect exists Canvas/speedPanel
wait player:Transform.yaw == 90 3 max 600
screenshot $out/2-full-ahead-east-$tag.png
expect exists player
wait ButtonManager.forceMotorCurrent == 0 max 300
screenshot $out/3-stopped-$tag.png
expect exists player
wait ButtonManager.targetDept == 466 max 300
wait CamMove.downCamWater == true max 600
screenshot $out/4-under-water-$tag.png
SHOTS

start_game

reached 1
click 1668 175     # telegraph: full ahead
sleep 1
click 410 260      # compass ring, east
reached 3
click 1668 96      # telegraph: stop
reached 5
console 'set ButtonManager.targetDept 466'
finish
