#!/usr/bin/env bash
# `cmake --install` into a throwaway root, under a prefix no one uses, gives
# a tree that works where it lies. Usage: installed.sh BUILD_DIR BUILD_PELMORA
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/check_tree.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

prefix=/opt/pelmora-test
DESTDIR="$tmp/root" cmake --install "$1" --prefix "$prefix" >/dev/null
check_tree "$tmp/root$prefix" "$2"
echo "ok: installed under $prefix; found its folder, drew the home screen, wrote nothing else; desktop entry valid"
