#!/usr/bin/env bash
# Walks the real window on a virtual display with real pointer events and
# checks every picture it shows against headless frames (see
# tools/window-check/main.cpp). Skipped where xvfb-run is missing.
# Usage: window_walk.sh WINDOW_CHECK PELMORA ASSETS WxH OUTDIR
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping"
  exit 77
fi
rm -rf "$5"
# A screen larger than the window, so that nothing of it is cut off.
timeout 150 xvfb-run -a -n "${PELMORA_DISPLAY_FROM:-99}" -s "-screen 0 1920x1080x24" "$1" "$2" "$3" "$4" "$5"
