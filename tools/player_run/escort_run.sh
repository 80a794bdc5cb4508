#!/bin/sh
# Plays an escort's hunt through real X input (xdotool) under Xvfb: the periscope-depth button; the game's script
# puts a minesweeper 60 units abeam, which finds the boat while it is shallow and turns onto it; the 40-metre button
# when it comes; its depth charges fall; the boat lives; the surface button later. The script waits, checks and
# takes the pictures.
# usage: tools/player_run/escort_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

# A Karp: its hull takes a charge or two.
printf 'store numBoatS 4\nstore appPointS 4\nrun 0.1\n' > "$work/karp.txt"
"$bin" --headless --store "$work/career.db" --script "$work/karp.txt" > /dev/null

# The waits are game time and generous: slow software rendering makes game time lag the clicks.
cat > "$shots" <<SHOTS
seed 5
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
spawn tral1Pref 60 470 10 270 hunter
run 45
expect ButtonManager.targetDept == 469.044 0.01
expect hunter:TralMove.foundBoat == true
screenshot $out/escort-1-found-$tag.png
run 45
expect ButtonManager.targetDept == 465 0.01
expect count bomb >= 1
screenshot $out/escort-2-charges-$tag.png
run 60
expect ButtonManager.aliveBoat == true
expect ButtonManager.targetDept == 469.91 0.01
screenshot $out/escort-3-surfacing-$tag.png
SHOTS

start_game
sleep 6
click 236 701      # depth panel: periscope depth
sleep 44
click 236 531      # depth panel: 40 m, as the minesweeper comes on
sleep 50
click 118 701      # depth panel: surface
finish
