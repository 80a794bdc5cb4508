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

# The game's script waits for what each click does (wait ... max SECONDS: slow software rendering makes
# game time lag the clicks); the clicks follow its checks (reached N), so neither side guesses a time.
cat > "$shots" <<SHOTS
seed 5
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
spawn tral1Pref 60 470 10 270 hunter
run 1
expect exists hunter
wait ButtonManager.targetDept == 469.044 0.01 max 300
wait hunter:TralMove.foundBoat == true max 300
screenshot $out/escort-1-found-$tag.png
# the dive follows the minesweeper coming on, 40 units off
wait hunter:TralMove.distToBoat < 41 max 300
wait ButtonManager.targetDept == 465 0.01 max 300
wait hunter:TralMove.nm > 0 max 300
run 3
expect count bomb >= 1
screenshot $out/escort-2-charges-$tag.png
expect ButtonManager.aliveBoat == true
wait ButtonManager.targetDept == 469.91 0.01 max 300
run 50
expect ButtonManager.aliveBoat == true
screenshot $out/escort-3-surfacing-$tag.png
SHOTS

start_game
reached 1
click 236 693      # depth panel: periscope depth
reached 4
click 236 522      # depth panel: 40 m, as the minesweeper comes on
reached 8
click 118 693      # depth panel: surface
finish
