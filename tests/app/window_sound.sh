#!/usr/bin/env bash
# The real window's sound on SDL's disk driver, on a virtual display: a
# click on lesson 1's button plays the home screen's click sound, and a
# second later the lesson menu speaks its title. The samples the device was
# given must hold both: a short sound, a pause, then a longer one.
# Usage: window_sound.sh PELMORA_BINARY
set -euo pipefail

bin=$1
for tool in xvfb-run xdotool od; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipping"
    exit 77
  fi
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/out.raw"

# At 1280x720 the stage is drawn at two thirds: lesson 1's button (420, 320) is at (280, 213).
status=0
timeout 60 xvfb-run -a -n "${PELMORA_DISPLAY_FROM:-99}" -s "-screen 0 1280x720x24" bash -c '
  "$0" --size 1280x720 --quit-after 7000 --log >"$1/log.txt" 2>&1 &
  app=$!
  sleep 3
  xdotool mousemove 280 213 click 1
  wait $app' "$bin" "$dir" || status=$?
cat "$dir/log.txt"
if [ "$status" -ne 0 ]; then
  echo "FAIL: exited with status $status"
  exit 1
fi

# The device opened at 48 kHz, 16 bits, stereo (the disk driver gives what is asked):
# 10 ms are 960 samples. Which 10 ms blocks sound, and the runs of them.
runs=$(od -An -v -td2 -w2 "$dir/out.raw" | awk '
  { v = $1 < 0 ? -$1 : $1; if (v > 800) loud[int((NR - 1) / 960)] = 1; last = int((NR - 1) / 960) }
  END {
    start = -1
    for (b = 0; b <= last + 1; ++b) {
      if ((b in loud) && start < 0) start = b
      if (!(b in loud) && start >= 0) { if (b - start >= 1) printf "%d %d\n", start * 10, (b - start) * 10; start = -1 }
    }
  }')
echo "sounding (start ms, length ms):"
echo "$runs"
click=$(echo "$runs" | awk 'NR == 1 && $2 <= 200 { print $1 }')
voice=$(echo "$runs" | awk -v c="${click:--1}" '$1 > c + 500 && $2 >= 400 { print $1; exit }')
if [ -z "$click" ] || [ -z "$voice" ]; then
  echo "FAIL: the samples hold no click followed by a spoken title"
  exit 1
fi
echo "ok: the click at $click ms, the spoken title from $voice ms"
