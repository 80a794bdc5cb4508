#!/bin/sh
# Plays the first minutes of a patrol through real X input (xdotool) under Xvfb and keeps screenshots:
# full ahead on the telegraph, a touch on the compass ring to the east, stop, a dive ordered through the
# console, the camera under water. The game's own script only waits and takes the pictures.
# usage: tools/player_run/player_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

# The game's script waits in game time, the clicks below in real time: slow software rendering
# makes game time lag, so the script's waits are generous and its checks say what happened.
tag="$lang-$size"
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 5
screenshot $out/1-start-$tag.png
run 75
expect player:Transform.yaw == 90 3
screenshot $out/2-full-ahead-east-$tag.png
run 25
expect ButtonManager.forceMotorCurrent == 0
screenshot $out/3-stopped-$tag.png
run 120
expect ButtonManager.targetDept == 466
expect CamMove.downCamWater == true
screenshot $out/4-under-water-$tag.png
SHOTS

start_game

sleep 6
click 1668 175     # telegraph: full ahead
sleep 1
click 410 260      # compass ring, east
sleep 73
click 1668 96      # telegraph: stop
sleep 25
console 'set ButtonManager.targetDept 466'
finish
