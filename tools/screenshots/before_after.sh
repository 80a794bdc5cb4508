#!/bin/sh
# Before/after sheets: plays each subject's script on an older and a newer game binary in windows of
# 1280x720, 1920x1080 and 2340x1080 (a phone) and composes one sheet a subject, OUT_DIR/issue13-SUBJECT.png:
# a row for each binary, a column for each size.
# usage: tools/screenshots/before_after.sh BEFORE_BIN AFTER_BIN OUT_DIR [SUBJECT ...]
#        tools/screenshots/before_after.sh --check BIN   (plays every script headless, without its pictures)
#
# subjects.txt lists the subjects: name, rows (both, or after for what the older game lacks), the language
# of each column and the sheet's title. scripts/SUBJECT.txt is the game script of every column, or
# scripts/SUBJECT-N.txt of column N; in it "@include FILE" takes in a shared part, @LNG@ is the language
# (0 English, 1 Russian) and @SHOT@ the picture to write; "# caption: TEXT" adds to the tile's label and
# "# crop: L T R B" keeps that part of the picture (fractions). A subject with scripts/SUBJECT.input plays
# under Xvfb while those lines are sent through xdotool ("sleep N" waits), for what needs typed keys.
# JOBS (default 3) games run at once, each on LP_NUM_THREADS (default 2) render threads; RAW_DIR, when set,
# keeps the window pictures, the scripts as played and their logs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

# One game: --one BIN SIZE SCRIPT LOG [INPUT]
if [ "${1:-}" = --one ]; then
  bin=$2 size=$3 script=$4 log=$5 input=${6:-}
  export SDL_AUDIODRIVER=dummy LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
  if [ -z "$input" ]; then
    SDL_VIDEODRIVER=offscreen timeout 600 "$bin" --size "$size" --script "$script" > "$log" 2>&1 || echo "exit $?" >> "$log"
    exit 0
  fi
  fd=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$fd" > /dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$fd"' EXIT
  tries=0
  while [ ! -s "$fd" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || { echo "ERROR: Xvfb did not start" >> "$log"; exit 0; }
    sleep 0.2
  done
  export DISPLAY=:$(cat "$fd")
  timeout 600 "$bin" --size "$size" --script "$script" > "$log" 2>&1 &
  game=$!
  timeout 60 xdotool search --sync --name Ballast > /dev/null || echo "ERROR: no game window" >> "$log"
  while read -r line; do
    case $line in
      ''|'#'*) ;;
      sleep*) sleep "${line#sleep }" ;;
      *) eval "xdotool $line" ;;
    esac
  done < "$input"
  wait "$game" || echo "exit $?" >> "$log"
  exit 0
fi

check=""
if [ "${1:-}" = --check ] && [ $# -eq 2 ]; then
  check=$2
  set -- "$check" "$check" /nonexistent
fi
[ $# -ge 3 ] || { sed -n 5,6p "$0" | cut -c3- >&2; exit 2; }
before=$1 after=$2 out=$3
shift 3
python=${PYTHON:-/usr/bin/python3}
sizes="1280x720 1920x1080 2340x1080"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the game script of one run: includes taken in, language and picture filled in.
expand() {  # TEMPLATE LNG SHOT > SCRIPT
  awk -v dir="$here/scripts" '
    function take(file,   line, w) {
      while ((getline line < file) > 0) {
        if (line ~ /^@include /) { split(line, w, " "); take(dir "/" w[2]) } else print line
      }
      close(file)
    }
    BEGIN { take(ARGV[1]); exit }' "$1" |
    sed -e "s|@LNG@|$2|g" -e "s|@SHOT@|$3|g"
}

template() {  # SUBJECT COLUMN
  if [ -f "$here/scripts/$1-$2.txt" ]; then echo "$here/scripts/$1-$2.txt"; else echo "$here/scripts/$1.txt"; fi
}

note() {  # TEMPLATE KEY
  sed -n "s/^# $2: //p" "$1" | head -n 1
}

wanted() {
  [ -z "$picked" ] && return 0
  for s in $picked; do [ "$s" = "$1" ] && return 0; done
  return 1
}

picked="$*"
for s in $picked; do
  grep -q "^$s " "$here/subjects.txt" || { echo "no subject $s in subjects.txt" >&2; exit 2; }
done
: > "$work/runs"
grep -v '^#' "$here/subjects.txt" | while read -r name rows langs title; do
  [ -n "$name" ] && wanted "$name" || continue
  case $rows in both) binaries="before after" ;; *) binaries="after" ;; esac
  : > "$work/$name.tiles"
  r=0
  for which in $binaries; do
    bin=$before
    [ "$which" = after ] && bin=$after
    c=0
    for size in $sizes; do
      c=$((c + 1))
      lang=$(echo "$langs" | cut -d, -f$c)
      lng=0
      [ "$lang" = ru ] && lng=1
      tpl=$(template "$name" "$c")
      shot="$work/$name-$which-$c.png"
      expand "$tpl" "$lng" "$shot" > "$work/$name-$which-$c.txt"
      input=""
      [ -f "$here/scripts/$name.input" ] && input="$here/scripts/$name.input"
      echo "$bin $size $work/$name-$which-$c.txt $work/$name-$which-$c.log${input:+ $input}" >> "$work/runs"
      caption=$(note "$tpl" caption)
      printf '%s\t%s\t%s\t%s\t%s\n' "$r" "$c" "$shot" "$which · $(echo "$size" | sed 's/x/×/') · $(echo "$lang" | tr a-z A-Z)${caption:+ · $caption}" \
        "$(note "$tpl" crop)" >> "$work/$name.tiles"
    done
    r=$((r + 1))
  done
  echo "$title" > "$work/$name.title"
done

# The check plays each script once a language, headless and without its pictures or typed keys: what it
# catches is a script that no longer fits the game (a renamed field, a setup that no longer holds).
if [ -n "$check" ]; then
  status=0
  for script in "$work"/*-after-*.txt; do
    grep -v '^screenshot ' "$script" > "$script.headless"
    sum=$(sed 's/^# .*//' "$script.headless" | cksum)
    grep -qx "$sum" "$work/played" 2>/dev/null && continue
    echo "$sum" >> "$work/played"
    if ! SDL_AUDIODRIVER=dummy "$check" --headless --script "$script.headless" > "$script.log" 2>&1; then
      echo "$(basename "$script" .txt):" >&2
      sed 's/^/  /' "$script.log" >&2
      status=1
    fi
  done
  exit $status
fi

mkdir -p "$out"
xargs -P "${JOBS:-3}" -L 1 "$0" --one < "$work/runs"
if [ -n "${RAW_DIR:-}" ]; then
  mkdir -p "$RAW_DIR"
  cp "$work"/*-*.png "$work"/*-*.txt "$work"/*-*.log "$RAW_DIR"/ 2>/dev/null || true
fi

status=0
for tiles in "$work"/*.tiles; do
  [ -f "$tiles" ] || continue
  name=$(basename "$tiles" .tiles)
  for log in "$work/$name"-*.log; do
    if grep -q 'FAIL\|ERROR\|^exit \|ballast:' "$log" || [ ! -f "${log%.log}.png" ]; then
      echo "$name: $(basename "$log" .log) did not play cleanly:" >&2
      sed 's/^/  /' "$log" >&2
      status=1
    fi
  done
  "$python" "$here/compose_sheet.py" "$tiles" "$out/issue13-$name.png" "$(cat "$work/$name.title")"
  echo "$out/issue13-$name.png $(wc -c < "$out/issue13-$name.png") bytes"
done
exit $status
