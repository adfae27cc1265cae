#!/usr/bin/env bash
# How long after the click that opens an activity its intro is first heard,
# in the real window on a virtual display with SDL's disk audio driver: the
# samples the device was given hold the click sound, then the intro. Each of
# lesson 1's four activities is opened RUNS times (default 3); every figure
# is printed beside the intro's own delay on the clock (the floor) and as a
# ratio to it. Not run by the tests: about a minute a run.
#   bench/intro_delay.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
floor_ms=1000
for tool in xvfb-run xdotool od; do
  command -v "$tool" >/dev/null || { echo "intro_delay: $tool is missing" >&2; exit 2; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/out.raw"

# At 1280x720 the stage is drawn at two thirds: lesson 1's button (420, 320)
# is at (280, 213), its menu's activity buttons (330..1590, 640) at y 427.
all=()
for x in 220 500 780 1060; do
  for ((r = 0; r < runs; r++)); do
    timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
      "$0" --size 1280x720 --quit-after 13000 >/dev/null 2>&1 &
      app=$!
      sleep 3; xdotool mousemove 280 213 click 1
      sleep 5; xdotool mousemove "$1" 427 click 1
      wait $app' "$build/pelmora" "$x"
    # 48 kHz stereo: 96 values a millisecond. Runs of sound, split by 40 ms of quiet:
    # the first click, the menu's title, the second click, then the intro.
    ms=$(od -An -v -td2 -w2 "$dir/out.raw" | awk '
      { v = $1 < 0 ? -$1 : $1; if (v > 800) loud[int((NR - 1) / 96)] = 1; last = int((NR - 1) / 96) }
      END { start = -1; quiet = 0; n = 0
        for (b = 0; b <= last + 1; ++b) {
          if (b in loud) { if (start < 0) start = b; quiet = 0 }
          else if (start >= 0 && ++quiet >= 40) { run[++n] = start; start = -1; quiet = 0 } }
        if (n >= 4) print run[4] - run[3] }')
    [ -n "$ms" ] || { echo "intro_delay: no click and intro in the samples (activity at x $x)" >&2; exit 1; }
    awk -v x="$x" -v ms="$ms" -v f="$floor_ms" \
      'BEGIN { printf "activity at x %4d: intro heard %4d ms after the click (floor %d ms, %.3fx)\n", x, ms, f, ms / f }'
    all+=("$ms")
  done
done
printf '%s\n' "${all[@]}" | sort -n | awk -v f="$floor_ms" '{ v[NR] = $1 } END {
  printf "median %d ms (%.3fx the floor), longest %d ms (%.3fx)\n", v[int((NR + 1) / 2)], v[int((NR + 1) / 2)] / f, v[NR], v[NR] / f }'
