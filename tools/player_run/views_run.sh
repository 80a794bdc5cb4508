#!/bin/sh
# Plays the views through real X input (xdotool) under Xvfb: periscope depth, a convoy reported by the
# script, the periscope raised and set to x4, a drag on the glass to aim, the launcher button; then
# the tactical map's button, its zoom slider to 3, waypoint mode and two waypoints, the time slider to
# x10, the close button back to the periscope. The game's own script reports the convoy, waits, checks
# and takes the pictures.
# usage: tools/player_run/views_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
# a trained crew: tubes reload
career='store effectMinnoMashKondS 90.0\n'
. "$(dirname "$0")/x_session.sh"

tag="$lang-$size"
# The game's script waits for what each click does (wait ... max SECONDS: slow software rendering makes
# game time lag the clicks); the clicks follow its checks (reached N), so neither side guesses a time.
cat > "$shots" <<SHOTS
seed 22
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 5
expect exists Canvas/deptPanel
wait ButtonManager.targetDept == 469.075 max 300
wait player:Transform.y < 469.3 max 300
$report_convoy
wait ButtonManager.amountTorp == 2 max 400
expect exists suh1Pref(Clone)
expect exists Canvas/panelPer
expect ButtonManager.statKrat == true
get MainCamera:Transform.yaw
expect MainCamera:Transform.yaw > 185.1
screenshot $out/views-1-aimed-$tag.png
expect ButtonManager.amountTorp == 2
wait TactikMap.curNumPoint == 3 max 300
expect exists 2
expect TactikMap.tacticMode == true
expect TactikMap.statPer == true
expect missing Canvas/panelPer
expect TacticCamera:Camera.orthoSize == 30 1.5
screenshot $out/views-2-route-$tag.png
expect TactikMap.tacticMode == true
wait TactikMap.realTime == 10 max 180
screenshot $out/views-3-x10-$tag.png
# at x10 the boat sails its route a while before the map is shut
run 25
expect TactikMap.tacticMode == true
wait TactikMap.tacticMode == false max 180
wait Canvas/panelPer:Widget.active == true max 180
expect exists Canvas/TA1
expect MainCamera:Camera.enabled == true
expect MainCamera:Camera.fov == 6
get suh1Pref(Clone):MoveSuhogruz.curHealt
get suh2Pref(Clone):MoveSuhogruz.curHealt
screenshot $out/views-4-periscope-again-$tag.png
SHOTS

start_game

fire_at_convoy 1 4
reached 10
route_on_tactical_map 17
reached 19
click 1715 875         # close
finish
