#!/bin/bash
# The frame rate at the helm, as the frame-rate goal is measured: the start menu put away, then only the frames
# after the first 5 s of wall time (menu frames cost about half as much and would flatter the mean).
#   tools/frame_rate/helm_fps.sh BINARY [WIDTHxHEIGHT] [offscreen|x]
# Runs on two cores (CORES, default 0,1) with two software-GL threads. "x" draws into an X server (Xvfb), where
# the swap waits for the finished picture as a desktop window's does; "offscreen" needs no X at all.
# Compare binaries only within one run: a shared host's speed drifts.
set -euo pipefail
bin=${1:?binary}
size=${2:-1920x1080}
mode=${3:-x}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'run 2\ncall Menu.closeMenu\nrun 12\n' > "$work/helm.txt"
run=(taskset -c "${CORES:-0,1}" "$bin" --size "$size" --fps 0 --fps-log "$work/frames.csv" --script "$work/helm.txt")
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
if [ "$mode" = x ]; then
  xvfb-run -a -s "-screen 0 ${size}x24" "${run[@]}" > /dev/null 2>&1
else
  SDL_VIDEODRIVER=offscreen "${run[@]}" > /dev/null 2>&1
fi
tail -n +2 "$work/frames.csv" | awk -F, '
  { t += $2; if (t > 5000) { s += $2; n++ } }
  END { if (n == 0) { print "no helm frames logged"; exit 1 }
        printf "%.2f ms a frame, %.1f fps (%d helm frames)\n", s / n, 1000 * n / s, n }'
