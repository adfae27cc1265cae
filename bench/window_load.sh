#!/usr/bin/env bash
# The real window on a virtual display: the share of a core the program
# uses and the frames a second it shows, on the home screen at rest and on
# the screens that animate for ever. Takes about a minute.
#   bench/window_load.sh [BUILD_DIR] [WxH]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
size=${2:-1280x720}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
xvfb-run -a -s "-screen 0 ${size}x24" \
  "$build/pelmora_window_check" "$build/pelmora" "$root/assets" "$size" "$out" --load
