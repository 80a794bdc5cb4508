#!/bin/sh
# Plays the tactical map through real X input (xdotool) under Xvfb: its button, the zoom slider dragged to
# 3, waypoint mode and two waypoints on the water, the time slider dragged to x10, the boat sailing the
# route, the close button. The game's own script only waits, checks and takes the pictures.
# usage: tools/player_run/tactical_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

tag="$lang-$size"
# The game's script waits for what each click does (wait ... max SECONDS: slow software rendering makes
# game time lag the clicks); the clicks follow its checks (reached N), so neither side guesses a time.
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 5
expect exists Canvas/buttonTactic
wait TactikMap.curNumPoint == 3 max 300
wait ButtonManager.forceMotorCurrent == 1 max 180
expect TactikMap.tacticMode == true
expect TacticCamera:Camera.orthoSize == 30 1.5
screenshot $out/tactical-1-route-$tag.png
expect TactikMap.tacticMode == true
wait TactikMap.realTime == 10 max 180
screenshot $out/tactical-2-x10-$tag.png
# at x10 the boat sails its route a while before the map is shut
run 25
expect TactikMap.tacticMode == true
wait TactikMap.tacticMode == false max 180
expect MainCamera:Camera.enabled == true
SHOTS

start_game

reached 1
route_on_tactical_map 6
reached 8
click 1715 875         # close
finish
