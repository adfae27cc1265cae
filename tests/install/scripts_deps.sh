#!/usr/bin/env bash
# need_packages of scripts/deps, against stand-ins for id, dpkg-query, sudo
# and apt-get: as root it installs what is missing, as a user through sudo,
# and as a user without sudo it names the packages in one line and exits 1
# without trying. Usage: scripts_deps.sh SOURCE_DIR
set -euo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A bin folder holding only the stand-ins and the few tools the function uses.
make_bin() {
  local bin=$1 with_sudo=$2 t
  mkdir -p "$bin"
  for t in env grep cat; do ln -s "$(command -v "$t")" "$bin/$t"; done
  printf '#!/bin/sh\necho "$FAKE_UID"\n' >"$bin/id"
  # Installed: the packages named in FAKE_INSTALLED.
  printf '#!/bin/sh\nfor p in $FAKE_INSTALLED; do [ "$p" = "$3" ] && { printf "install ok installed"; exit 0; }; done\nexit 1\n' >"$bin/dpkg-query"
  printf '#!/bin/sh\necho "apt-get $*" >>"$CALLS"\n' >"$bin/apt-get"
  [ "$with_sudo" = yes ] && printf '#!/bin/sh\necho sudo >>"$CALLS"\nexec "$@"\n' >"$bin/sudo"
  chmod +x "$bin"/*
}
make_bin "$tmp/with-sudo" yes
make_bin "$tmp/without-sudo" no

# uid, bin, installed, expected status, expected calls (| between lines), expected standard error
cases=(
  "0|with-sudo|c-dev|0|apt-get install -y --no-install-recommends a-dev b-dev|"
  "1000|with-sudo|c-dev|0|sudo;apt-get install -y --no-install-recommends a-dev b-dev|"
  "1000|without-sudo|c-dev|1||apt-get install a-dev b-dev"
  "1000|without-sudo|a-dev b-dev c-dev|0||"
)
for c in "${cases[@]}"; do
  IFS='|' read -r uid bin installed want_status want_calls want_err <<<"$c"
  : >"$tmp/calls"
  status=0
  FAKE_UID=$uid FAKE_INSTALLED=$installed CALLS=$tmp/calls PATH=$tmp/$bin \
    /bin/bash -c 'source "$1/scripts/deps"; need_packages a-dev b-dev c-dev' _ "$src" >/dev/null 2>"$tmp/err" || status=$?
  [ "$status" -eq "$want_status" ] || fail "$c: status $status; $(cat "$tmp/err")"
  [ "$(cat "$tmp/calls")" = "${want_calls//;/$'\n'}" ] || fail "$c: ran $(cat "$tmp/calls")"
  if [ -n "$want_err" ]; then
    [ "$(grep -c . "$tmp/err")" -eq 1 ] || fail "$c: said more than one line: $(cat "$tmp/err")"
    grep -qF "$want_err" "$tmp/err" || fail "$c: did not say how to install: $(cat "$tmp/err")"
  else
    [ ! -s "$tmp/err" ] || fail "$c: said $(cat "$tmp/err")"
  fi
done
echo "ok: root installs, a user goes through sudo, a user without sudo is told what to install"
