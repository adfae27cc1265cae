#!/usr/bin/env bash
# Starts the real window binary on a virtual display with a dummy sound
# device, lets the home screen come up, and checks that the program ends by
# itself, cleanly and without a fault in its log. Then, on an application
# folder that holds only the start-up screen, whose hand-over to the home
# screen logs a fault and ends the window with status 1: the log comes on
# standard output with --log, and nothing does without it.
# Usage: window_smoke.sh PELMORA_BINARY APPDIR
set -euo pipefail

bin=$1
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping"
  exit 77
fi

dir=$(mktemp -d)
out=$dir/out.txt
trap 'rm -rf "$dir"' EXIT

# The start-up screen hands over to the home screen after 2000 ms.
window() { SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -n "${PELMORA_DISPLAY_FROM:-99}" -s "-screen 0 1280x720x24" "$bin" "$@"; }
status=0
window --quit-after 4000 --log >"$out" 2>&1 || status=$?
cat "$out"
if [ "$status" -ne 0 ]; then
  echo "FAIL: exited with status $status"
  exit 1
fi
if grep -Eiq 'fault|missing|malformed|cannot|refused|no sound|sanitizer|runtime error' "$out"; then
  echo "FAIL: printed a fault"
  exit 1
fi

mkdir "$dir/start-only"
cp "$2/pelmora.json" "$dir/start-only/"
status=0
window --assets "$dir/start-only" --quit-after 3000 --log >"$dir/logged.txt" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: with --log, exited with status $status"; exit 1; }
grep -q 'main.json' "$dir/logged.txt" || { echo "FAIL: with --log the fault was not logged:"; cat "$dir/logged.txt"; exit 1; }
status=0
window --assets "$dir/start-only" --quit-after 3000 >"$dir/quiet.txt" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: without --log, exited with status $status"; exit 1; }
if [ -s "$dir/quiet.txt" ]; then
  echo "FAIL: without --log the window wrote on standard output:"
  head -5 "$dir/quiet.txt"
  exit 1
fi
echo "ok: ran 4000 ms in a window and ended cleanly; the log on standard output with --log only"
