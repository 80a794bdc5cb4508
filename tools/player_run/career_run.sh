#!/bin/sh
# Plays the start of a career through real X input (xdotool) under Xvfb and keeps screenshots: the first start,
# New Game and its question, the Black Sea, the dock, the task, departure, and back into port by the dock button.
# The task's letter belongs to the task office; until it is written the task is handed over through the console.
# usage: tools/player_run/career_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru, ...) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
# a first start: the store does not exist yet; the language is picked on the menu's drop-down
fresh=1
. "$(dirname "$0")/x_session.sh"

# The game's script only waits in game time, takes the pictures and checks what the clicks did; software
# rendering makes game time lag real time, so its waits are generous and the clicks come in real time below.
cat > "$shots" <<SHOTS
run 12
screenshot $out/1-question-$tag.png
run 12
screenshot $out/2-seas-$tag.png
run 20
expect Office.dockMode == true
expect Menu.appPoint == 1
screenshot $out/3-dock-$tag.png
run 16
expect Scenario.statTask == true
screenshot $out/4-task-$tag.png
run 30
expect Office.dockMode == false
expect pref BoatTask == 1
expect pref numSea == 1
screenshot $out/5-at-sea-$tag.png
run 24
expect Office.dockMode == true
screenshot $out/6-back-in-port-$tag.png
SHOTS

start_game
start=$(date +%s)
at() { now=$(( $(date +%s) - start )); [ "$1" -le "$now" ] || sleep $(( $1 - now )); }

at 2
i=0
while [ "$i" -lt "$lang" ]; do click 1530 960; sleep 0.5; i=$((i + 1)); done   # language drop-down
at 5;  click 320 720     # New Game
at 15; click 770 410     # its question: yes
at 28; click 730 540     # the Black Sea
at 50; click 1475 325    # the letter of appointment read: its close button
at 52; click 560 595     # the task button: the order is typed
at 80; click 1475 325    # the order read: its close button
at 82; click 560 595     # the task button again: out of port
at 106; click 1065 875   # the dock button, shown near the port at the head of the top row
status=0
wait $game || status=$?
cat "$work/game.log"
exit $status
