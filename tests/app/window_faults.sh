#!/usr/bin/env bash
# The real window where things go wrong, on a virtual display: whatever the
# folder holds, the window ends when asked, and a fault it cannot go on
# from ends it with a line on standard error.
#   pipe, folder   a home-screen sound that is a FIFO or a folder: a click
#                  plays sounds, then SIGTERM ends it with status 0
#   sigint         SIGINT ends it with status 0
#   no display     no window to open: status 1 and what SDL said
#   broken home    a home screen file that cannot be read: status 1 and why
# Usage: window_faults.sh PELMORA_BINARY ASSETS_DIR
set -euo pipefail

bin=$1
assets=$2
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "xvfb-run or xdotool is not installed; skipping"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
failed=0
fail() {
  echo "FAIL ($1): $2"
  sed 's/^/    /' "$work/err.txt"
  failed=1
}

# A copy of the folder whose home screen has one more sound, from `pipe.wav`.
folder_with_sound() {
  rm -rf "$work/app"
  cp -r "$assets" "$work/app"
  sed -i 's/^ "sounds": {$/ "sounds": {\n  "a_odd": {"file": "pipe.wav"},/' "$work/app/main.json"
  grep -q '"a_odd"' "$work/app/main.json"
}

# run_signalled NAME SIGNAL [ARGS...]: starts the window, clicks lesson 1's
# button on the home screen, then sends SIGNAL; it must end with status 0.
run_signalled() {
  local name=$1 signal=$2
  shift 2
  local status=0
  # At 1280x720 the stage is drawn at two thirds: lesson 1's button (420, 320) is at (280, 213).
  timeout 60 xvfb-run -a -n "${PELMORA_DISPLAY_FROM:-99}" -s "-screen 0 1280x720x24" bash -c '
    signal=$0
    # With job control a job started in the background keeps SIGINT as it
    # is, rather than ignoring it as a script would have it.
    set -m
    "$@" --size 1280x720 >/dev/null 2>"'"$work"'/err.txt" &
    app=$!
    sleep 3
    xdotool mousemove 280 213 click 1
    sleep 1
    kill -"$signal" $app
    for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
    if kill -0 $app 2>/dev/null; then kill -KILL $app; echo "still running 5 s after SIG$signal" >>"'"$work"'/err.txt"; fi
    wait $app' "$signal" "$bin" "$@" || status=$?
  if [ "$status" -ne 0 ]; then fail "$name" "ended with status $status after SIG$signal"; else echo "ok ($name)"; fi
}

folder_with_sound
mkfifo "$work/app/pipe.wav"
run_signalled pipe TERM --assets "$work/app"

folder_with_sound
mkdir "$work/app/pipe.wav"
run_signalled folder TERM --assets "$work/app"

run_signalled sigint INT --assets "$assets"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$bin" --assets "$assets" >/dev/null 2>"$work/err.txt" || status=$?
if [ "$status" -ne 1 ]; then fail "no display" "ended with status $status"
elif ! grep -q '^pelmora: no display (.\+)$' "$work/err.txt"; then fail "no display" "no line on standard error"
else echo "ok (no display)"; fi

rm -rf "$work/app"
cp -r "$assets" "$work/app"
echo '{"format": ' >"$work/app/main.json"
status=0
timeout 60 xvfb-run -a -n "${PELMORA_DISPLAY_FROM:-99}" -s "-screen 0 1280x720x24" "$bin" --assets "$work/app" >/dev/null 2>"$work/err.txt" || status=$?
if [ "$status" -ne 1 ]; then fail "broken home" "ended with status $status"
elif ! grep -q 'main.json' "$work/err.txt"; then fail "broken home" "standard error does not name the file"
else echo "ok (broken home)"; fi

exit $failed
