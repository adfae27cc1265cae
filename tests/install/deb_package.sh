#!/usr/bin/env bash
# The Debian package of the build: its file list holds the program, the
# application folder with its voices, the desktop entry and the icons; it
# names the libraries it needs; lintian finds nothing to warn of; unpacked,
# it works as an installed tree does.
# Usage: deb_package.sh BUILD_DIR BUILD_PELMORA ASSETS_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/check_tree.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$1/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack failed"; }
debs=("$tmp"/pkg/pelmora_*.deb)
[ -f "${debs[0]}" ] || fail "no package was written"
deb=${debs[0]}

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/pelmora ./usr/share/pelmora/pelmora.json ./usr/share/pelmora/icon.json \
         ./usr/share/pelmora/Fenlo/lession24/ ./usr/share/applications/org.example.pelmora.desktop \
         ./usr/share/icons/hicolor/48x48/apps/pelmora.png ./usr/share/icons/hicolor/256x256/apps/pelmora.png; do
  grep -qxF "$f" <<<"$files" || fail "the package does not hold $f"
done
# The application folder whole: the same files as assets/, and the voices the build made.
appfiles=$(sed -n 's|^\./usr/share/pelmora/||p' <<<"$files" | grep -v '/$' | grep .)
[ "$(grep -v '^voices/' <<<"$appfiles" | sort)" = "$(cd "$3" && find . -type f | sed 's|^\./||' | sort)" ] ||
  fail "the package's application folder differs from assets/"
[ "$(grep '^voices/' <<<"$appfiles" | sort)" = "$(cd "$1" && ls voices/*.ogg | sort)" ] ||
  fail "the package's voices differ from the build's"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for p in libc6 libstdc++6 libcairo2 libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  grep -qxF "$p" <<<"$names" || fail "the package does not depend on $p: $depends"
done

command -v lintian >/dev/null 2>&1 || fail "lintian is not installed"
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian has errors or warnings"; }

dpkg-deb -x "$deb" "$tmp/root"
check_tree "$tmp/root/usr" "$2"
echo "ok: $(basename "$deb") holds the program, its folder, the desktop entry and the icons; lintian clean; depends on $depends"
