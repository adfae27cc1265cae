# Sourced by the install tests: check_tree ROOT BUILD_PELMORA checks an
# installed tree (ROOT holds bin/ and share/): every file is there, the
# icon at each size of the theme, the build's voices, the desktop entry and
# the AppStream metainfo are valid and name each other, and the installed
# program, run headless from a folder outside the source tree,
# finds its application folder by itself, reaches the home screen, draws
# the same frame as the build's program and writes nothing else.
# Needs $tmp, a throwaway folder.

fail() { echo "FAIL: $*"; exit 1; }

check_tree() {
  local root=$1 built=$2 f size png id=org.example.pelmora
  local entry=$root/share/applications/$id.desktop metainfo=$root/share/metainfo/$id.metainfo.xml
  for f in bin/pelmora share/pelmora/pelmora.json share/pelmora/main.json share/pelmora/icon.json \
           share/pelmora/Fenlo share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
           share/man/man6/pelmora.6.gz share/doc/pelmora/copyright share/doc/pelmora/changelog.gz; do
    [ -e "$root/$f" ] || fail "$f is not installed"
  done
  # The voices the build made, every one.
  [ "$(cd "$root/share/pelmora/voices" 2>/dev/null && ls ./*.ogg)" = "$(cd "$(dirname "$built")/voices" && ls ./*.ogg)" ] ||
    fail "the installed voices differ from the build's"

  # The usual sizes of the icon theme, each a PNG of that width and height.
  local w0 w1 w2 w3 h0 h1 h2 h3
  for size in 16 22 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/pelmora.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    [ $((w0 << 24 | w1 << 16 | w2 << 8 | w3)) -eq "$size" ] && [ $((h0 << 24 | h1 << 16 | h2 << 8 | h3)) -eq "$size" ] ||
      fail "the ${size}x${size} icon has another size"
  done

  # The home screen comes 2000 ms after the start; its first tab is there only then.
  mkdir -p "$tmp/run" "$tmp/home" "$tmp/reference"
  printf 'wait 2000\nmove @window/ld/a1\nwait 40\nframe home.png\n' >"$tmp/run/home.txt"
  cp "$tmp/run/home.txt" "$tmp/reference/"
  (cd "$tmp/reference" && "$built" --headless --script home.txt) || fail "the build's program failed"

  local before
  before=$(snapshot "$root")
  (cd "$tmp/run" && HOME="$tmp/home" XDG_CACHE_HOME="$tmp/home/.cache" "$root/bin/pelmora" --headless --script home.txt) ||
    fail "the installed program failed"
  cmp -s "$tmp/run/home.png" "$tmp/reference/home.png" || fail "the installed program drew another home screen"
  [ "$(snapshot "$root")" = "$before" ] || fail "the installed program changed its own files"
  [ "$(ls -A "$tmp/run")" = "$(printf 'home.png\nhome.txt')" ] || fail "the program wrote files: $(ls -A "$tmp/run")"
  [ -z "$(ls -A "$tmp/home")" ] || fail "the program wrote into HOME: $(find "$tmp/home")"

  # It read its own folder, not the source tree: without that folder it finds none.
  mv "$root/share/pelmora" "$tmp/moved"
  local status=0
  (cd "$tmp/run" && "$root/bin/pelmora" --headless --run 40) >/dev/null 2>&1 || status=$?
  mv "$tmp/moved" "$root/share/pelmora"
  [ "$status" -eq 2 ] || fail "without share/pelmora the installed program still ran (status $status)"

  command -v desktop-file-validate >/dev/null 2>&1 || fail "desktop-file-validate is not installed (desktop-file-utils)"
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
  grep -qx 'Exec=pelmora' "$entry" || fail "the desktop entry starts another program"
  grep -qx 'Icon=pelmora' "$entry" || fail "the desktop entry names another icon"

  command -v appstreamcli >/dev/null 2>&1 || fail "appstreamcli is not installed (appstream)"
  appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
  grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo has another id than the desktop entry"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
}

snapshot() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k2); }
