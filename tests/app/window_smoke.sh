#!/usr/bin/env bash
# Starts the real window binary on a virtual display with a dummy sound
# device, lets the home screen come up, and checks that the program ends by
# itself, cleanly and without a fault on its output.
# Usage: window_smoke.sh PELMORA_BINARY
set -euo pipefail

bin=$1
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping"
  exit 77
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# The start-up screen hands over to the home screen after 2000 ms.
status=0
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$bin" --quit-after 4000 >"$out" 2>&1 || status=$?
cat "$out"

if [ "$status" -ne 0 ]; then
  echo "FAIL: exited with status $status"
  exit 1
fi
if grep -Eiq 'fault|missing|malformed|cannot|refused|no sound|sanitizer|runtime error' "$out"; then
  echo "FAIL: printed a fault"
  exit 1
fi
echo "ok: ran 4000 ms in a window and ended cleanly"
