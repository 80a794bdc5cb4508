#!/bin/sh
# Plays a passage on the global map through real X input (xdotool) under Xvfb and keeps screenshots:
# the map button, a drag that pans the chart, the zoom slider, the centre button, the brush and three
# waypoints out of Novorossiysk, the icon sailing them, the close button. The game's script only waits,
# takes the pictures and checks what happened.
# usage: tools/player_run/map_run.sh BALLAST_BINARY OUT_DIR LANGUAGE(0 en, 1 ru) WIDTHxHEIGHT
set -eu
bin=$1 out=$2 lang=$3 size=$4
. "$(dirname "$0")/x_session.sh"

# The game's script waits for what each click does (wait ... max SECONDS); the clicks follow its checks
# (reached N), so neither side guesses how long a slow machine takes.
cat > "$work/shots.txt" <<SHOTS
# the main menu lies over the sea at start; this run plays at sea at once
run 0.1
call Menu.closeMenu
run 2
expect exists Canvas/buttonGlobalMap
wait Map.mapMode == true max 180
# the fade clears off the chart
run 5
screenshot $out/map-1-open-$tag.png
expect Map.mapMode == true
wait Boat:Widget.y < 2050 max 300
expect Map.curSlider > 4
screenshot $out/map-2-under-way-$tag.png
# the icon sails on a while before the map is shut
run 12
expect Map.mapMode == true
wait Map.mapMode == false max 180
wait player:Transform.y > 0 max 180
run 6
expect #Terrain:Transform.x > -71700
expect #Terrain:Transform.z > -40700
expect pref BoatTask == 1
screenshot $out/map-3-back-at-sea-$tag.png
SHOTS

start_game
reached 1
click 1585 875          # the global-map button; the map opens behind the fade
reached 3
drag 600 700 800 600    # pan the chart
sleep 2
drag 960 125 1236 125   # zoom in with the slider (to about 4.4)
sleep 3
click 1745 600          # centre on the boat
sleep 4
click 1745 760          # the brush
sleep 1
click 983 466           # out of the harbour channel
sleep 1
click 972 323
sleep 1
click 763 191           # south-west into open water
reached 6
click 1745 905          # close the map
finish
