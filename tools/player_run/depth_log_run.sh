#!/bin/sh
# Dives with the depth buttons and reads the log through real X input (xdotool) under Xvfb: periscope
# depth, then 15 m, a convoy reported through the console (as the global map would), the tally button,
# the panel's close button. The game's own script only waits, checks and takes the pictures.
# usage: tools/player_run/depth_log_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

if [ "$lang" = 1 ]; then logged='1 янв. Замечен конвой.\n'; else logged='1 Jan. Convoy spotted.\n'; fi
tag="$lang-$size"
# The waits are game time and generous: slow software rendering makes game time lag the clicks.
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
# the helm's controls as they are on leaving port, the tally button among them
run 0.5
call ButtonManager.OnButtonMove
run 4.5
screenshot $out/depth-1-surface-$tag.png
run 35
expect ButtonManager.targetDept == 469.075
expect ButtonManager.upPlayer == false
screenshot $out/depth-2-periscope-$tag.png
run 35
expect ButtonManager.targetDept == 468.13
expect ButtonManager.yPos < 469
run 25
expect exists Canvas/panelDestr
expect Canvas/panelDestr/eventSheep:Widget.text == "$logged"
expect Canvas/panelDestr/dateText:Widget.text != ""
screenshot $out/depth-3-tally-$tag.png
run 20
expect missing Canvas/panelDestr
SHOTS

start_game

sleep 6
click 236 701      # depth panel: periscope depth
sleep 39
click 118 644      # depth panel: 15 m
sleep 30
console 'call ButtonManager.convoiDetect'
sleep 6
click 1455 875     # the tally button
sleep 20
click 1585 895     # the tally panel's close button
finish
