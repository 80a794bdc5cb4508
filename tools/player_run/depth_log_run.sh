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
# The game's script waits for what each click does (wait ... max SECONDS: slow software rendering makes
# game time lag the clicks); the clicks follow its checks (reached N), so neither side guesses a time.
cat > "$shots" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
# the helm's controls as they are on leaving port, the tally button among them
run 0.5
call ButtonManager.OnButtonMove
run 4.5
screenshot $out/depth-1-surface-$tag.png
expect exists Canvas/deptPanel
wait ButtonManager.targetDept == 469.075 max 300
wait player:Transform.y < 469.3 max 300
expect ButtonManager.upPlayer == false
screenshot $out/depth-2-periscope-$tag.png
expect exists Canvas/deptPanel
wait ButtonManager.targetDept == 468.13 max 300
wait ButtonManager.yPos < 469 max 300
wait Canvas/panelDestr:Widget.active == true max 300
expect Canvas/panelDestr/eventSheep:Widget.text == "$logged"
expect Canvas/panelDestr/dateText:Widget.text != ""
screenshot $out/depth-3-tally-$tag.png
expect exists Canvas/panelDestr
wait Canvas/panelDestr:Widget.active == false max 300
SHOTS

start_game

reached 1
click 236 693      # depth panel: periscope depth
reached 5
click 118 636      # depth panel: 15 m
reached 7
console 'call ButtonManager.convoiDetect'
sleep 2
click 1455 875     # the tally button
reached 11
click 1585 895     # the tally panel's close button
finish
