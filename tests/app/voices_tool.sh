#!/usr/bin/env bash
# pelmora_voices writes every distinct spoken text as a 16-bit WAV named by
# the text's key, and voices.tsv with one FILE<TAB>TEXT line each, every
# one from the voice folder the build made (flite speaks none of them).
# Usage: voices_tool.sh PELMORA_VOICES_BINARY
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$1" "$out/v" 2>"$out/err" || fail "pelmora_voices failed: $(cat "$out/err")"
[ ! -s "$out/err" ] || fail "not every text came from the voice folder: $(head -3 "$out/err")"
list=$out/v/voices.tsv
lines=$(wc -l <"$list")
[ "$lines" -gt 150 ] || fail "only $lines texts"
[ "$(cut -f2 "$list" | sort -u | wc -l)" -eq "$lines" ] || fail "a text is listed twice"
[ "$(ls "$out/v"/*.wav | wc -l)" -eq "$lines" ] || fail "not one WAV a line"
# RIFF....WAVE, PCM (format 1), 16 bits a sample: file(1) reads every
# header in one run, where a few processes a file took seconds.
declare -A kind
while IFS= read -r line; do kind[${line%%: *}]=${line#*: }; done < <(cd "$out/v" && file -- *.wav)
while IFS=$'\t' read -r file text; do
  [[ $file =~ ^[0-9a-f]{16}\.wav$ ]] || fail "$file is not named by a key"
  [ -n "$text" ] || fail "$file has no text"
  [[ ${kind[$file]-} == "RIFF (little-endian) data, WAVE audio, Microsoft PCM, 16 bit,"* ]] ||
    fail "$file is not a 16-bit PCM WAV: ${kind[$file]-missing}"
done <"$list"
echo "ok: $lines texts"
