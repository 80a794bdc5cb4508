#!/bin/sh
# Plays the views through real X input (xdotool) under Xvfb: periscope depth, a convoy reported through
# the console, the periscope raised and set to x4, a drag on the glass to aim, the launcher button; then
# the tactical map's button, its zoom slider to 3, waypoint mode and two waypoints, the time slider to
# x10, the close button back to the periscope. The game's own script only waits, checks and takes the
# pictures.
# usage: tools/player_run/views_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
# a trained crew: tubes reload
career='store effectMinnoMashKondS 90.0\n'
. "$(dirname "$0")/x_session.sh"

tag="$lang-$size"
# The waits are game time and generous: slow software rendering makes game time lag the clicks.
cat > "$shots" <<SHOTS
seed 22
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 44.9
expect ButtonManager.targetDept == 469.075
run 19
expect exists suh1Pref(Clone)
expect exists Canvas/panelPer
expect ButtonManager.statKrat == true
get MainCamera:Transform.yaw
expect MainCamera:Transform.yaw > 185.1
screenshot $out/views-1-aimed-$tag.png
run 11
expect exists 2
expect ButtonManager.amountTorp == 2
expect TactikMap.tacticMode == true
expect TactikMap.statPer == true
expect missing Canvas/panelPer
expect TacticCamera:Camera.orthoSize == 30 1.5
expect TactikMap.curNumPoint == 3
screenshot $out/views-2-route-$tag.png
run 6
expect TactikMap.realTime == 10
screenshot $out/views-3-x10-$tag.png
run 150
expect TactikMap.tacticMode == false
expect exists Canvas/panelPer
expect exists Canvas/TA1
expect MainCamera:Camera.enabled == true
expect MainCamera:Camera.fov == 6
get suh1Pref(Clone):MoveSuhogruz.curHealt
get suh2Pref(Clone):MoveSuhogruz.curHealt
screenshot $out/views-4-periscope-again-$tag.png
SHOTS

start_game

fire_at_convoy
sleep 1
route_on_tactical_map 3
sleep 25
click 1715 875         # close
finish
