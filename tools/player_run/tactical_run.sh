#!/bin/sh
# Plays the tactical map through real X input (xdotool) under Xvfb: its button, the zoom slider dragged to
# 3, waypoint mode and two waypoints on the water, the time slider dragged to x10, the boat sailing the
# route, the close button. The game's own script only waits, checks and takes the pictures.
# usage: tools/player_run/tactical_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

tag="$lang-$size"
# The waits are game time and generous: slow software rendering makes game time lag the clicks.
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 30
expect TactikMap.tacticMode == true
expect TacticCamera:Camera.orthoSize == 30 1.5
expect TactikMap.curNumPoint == 3
expect ButtonManager.forceMotorCurrent == 1
screenshot $out/tactical-1-route-$tag.png
run 4
expect TactikMap.realTime == 10
screenshot $out/tactical-2-x10-$tag.png
run 46
expect TactikMap.tacticMode == false
expect MainCamera:Camera.enabled == true
SHOTS

start_game

sleep 8
route_on_tactical_map 14
sleep 25
click 1715 875         # close
finish
