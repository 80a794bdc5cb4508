#!/bin/sh
# Fights a convoy through real X input (xdotool) under Xvfb: periscope depth on the depth panel, a convoy
# reported by the script south of the boat (as the global map would), the periscope raised and set
# to x4, a drag on the glass to trim the aim, the launcher button. The boat lies on its course out of port
# (185 degrees); seed 22 puts two cargo ships across it, so a torpedo fired along the bow hits one of them.
# The game's own script reports the convoy, waits, checks and takes the pictures.
# usage: tools/player_run/engagement_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
# a trained crew: tubes reload
career='store effectMinnoMashKondS 90.0\n'
. "$(dirname "$0")/x_session.sh"

if [ "$lang" = 1 ]; then hit='Торпеда попала в цель.'; else hit='The torpedo hit the target.'; fi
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
expect ButtonManager.upPlayer == false
screenshot $out/engagement-1-periscope-depth-$tag.png
$report_convoy
wait ButtonManager.amountTorp == 2 max 400
expect exists suh1Pref(Clone)
expect exists suh2Pref(Clone)
expect exists Canvas/panelPer
expect exists Canvas/TA1
expect ButtonManager.statKrat == true
expect @ButtonManager.kratText:Widget.text == "x4"
get MainCamera:Transform.yaw
expect MainCamera:Transform.yaw > 185.1
screenshot $out/engagement-2-aimed-$tag.png
wait ButtonManager.message == "$hit" max 400
get suh1Pref(Clone):MoveSuhogruz.curHealt
get suh2Pref(Clone):MoveSuhogruz.curHealt
screenshot $out/engagement-3-hit-$tag.png
SHOTS

start_game

fire_at_convoy 1 5
finish
