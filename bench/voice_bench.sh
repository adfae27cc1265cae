#!/usr/bin/env bash
# How well a listener who knows no lesson understands the voices: an
# independent recognizer (pocketsphinx with Debian's general en-us model)
# hears every distinct spoken text as pelmora plays it (pelmora_voices'
# output) and the same texts in the other English voices that Debian main
# has, and the word error is printed overall, by kind of voice and for the
# number words. Not run by the tests: it takes about ten minutes.
#   bench/voice_bench.sh [BUILD_DIR] [OUT_DIR]
# flite-slt-stretch1.1 is how flite spoke every voice before the voice folder.
# Number words are counted heard when the recognizer wrote the word said or
# one its dictionary says with the same sounds ("to" for "two", "for" for
# "four"): only its language model can choose between those, and a child
# tells them apart by the sentence. Both counts are printed.
# Needs pocketsphinx pocketsphinx-en-us festival festvox-us-slt-hts
# festvox-kallpc16k festvox-kdlpc16k flite espeak-ng sox jq python3.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=${2:-$(mktemp -d)}
[ -n "${2:-}" ] || trap 'rm -rf "$out"' EXIT
jobs=${VOICE_BENCH_JOBS:-6}
model=/usr/share/pocketsphinx/model/en-us
for tool in pocketsphinx_batch sox text2wave flite espeak-ng jq python3; do
  command -v "$tool" >/dev/null || { echo "voice_bench: $tool is missing" >&2; exit 2; }
done

# The program's own voices, and the texts they say.
rm -rf "$out/pelmora"
"$build/pelmora_voices" "$out/pelmora" >/dev/null
texts=$out/texts.tsv          # ID<TAB>TEXT, one line a distinct text
awk -F'\t' '{ printf "t%03d\t%s\n", NR, $2 }' "$out/pelmora/voices.tsv" > "$texts"

# Each text's kinds, from the screen files' sound names.
find "$root/assets" -name '*.json' -print0 |
  xargs -0 jq -r '(.sounds // {}) | to_entries[] | select(.value.say) | [.key, .value.say] | @tsv' > "$out/kinds.tsv"

# synthesize CANDIDATE ID TEXT FILE.wav
synthesize() {
  local cand=$1 text=$3 wav=$4
  case $cand in
    flite-slt-stretch1.1) flite -voice slt --setf duration_stretch=1.1 -t "$text" -o "$wav" ;;
    flite-*) flite -voice "${cand#flite-}" -t "$text" -o "$wav" ;;
    espeak-ng) espeak-ng -v en-us -w "$wav" "$text" ;;
  esac
}
export -f synthesize

# festival CANDIDATE VOICE CHUNK: one process for a share of the texts, loading the voice once.
festival_chunk() {
  local cand=$1 voice=$2 chunk=$3 scm=$out/$1.$3.scm
  {
    echo "(voice_$voice)"
    awk -F'\t' -v n="$jobs" -v k="$chunk" 'NR % n == k' "$texts" | while IFS=$'\t' read -r id text; do
      printf '(utt.save.wave (SynthText "%s") "%s/%s/%s.wav" (quote riff))\n' "${text//\"/}" "$out" "$cand" "$id"
    done
  } > "$scm"
  festival -b "$scm"
}
festival_all() {
  local chunk pids=()
  for ((chunk = 0; chunk < jobs; chunk++)); do festival_chunk "$1" "$2" "$chunk" & pids+=($!); done
  wait "${pids[@]}"
}

# VOICE_BENCH_VOICES="festival-slt-hts flite-slt" measures only those beside pelmora's; "" none.
read -r -a candidates <<< "${VOICE_BENCH_VOICES-festival-slt-hts festival-kal festival-ked flite-slt \
  flite-slt-stretch1.1 flite-rms flite-kal16 flite-kal flite-awb espeak-ng}"
for cand in "${candidates[@]}"; do
  mkdir -p "$out/$cand"
  case $cand in
    festival-slt-hts) festival_all "$cand" cmu_us_slt_arctic_hts ;;
    festival-kal) festival_all "$cand" kal_diphone ;;
    festival-ked) festival_all "$cand" ked_diphone ;;
    *) while IFS=$'\t' read -r id text; do printf '%s\0%s\0%s\0%s\0' "$cand" "$id" "$text" "$out/$cand/$id.wav"; done < "$texts" |
         xargs -0 -n 4 -P "$jobs" bash -c 'synthesize "$@"' _ ;;
  esac
done

# pelmora's voices are named by their key; the others by the text's number.
while IFS=$'\t' read -r file text; do
  id=$(awk -F'\t' -v t="$text" '$2 == t { print $1; exit }' "$texts")
  ln -sf "$out/pelmora/$file" "$out/pelmora/$id.wav"
done < "$out/pelmora/voices.tsv"
candidates=(pelmora "${candidates[@]}")

# The recognizer hears 16 kHz mono, every voice between the same 300 ms of
# quiet: some voices bring their own, and the recognizer hears a first word
# better after some (as a child hears a voice after the quiet of a click).
# sox dithers with a fixed seed (-R): the same voice is heard the same in every run.
# Each candidate's texts go in a few batches, and the batches of all
# candidates run several at once.
chunks=3
for cand in "${candidates[@]}"; do
  dir=$out/$cand
  mkdir -p "$dir/16k"
  cut -f1 "$texts" | while read -r id; do
    sox -R "$dir/$id.wav" -r 16000 -c 1 -b 16 "$dir/16k/$id.wav" silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse pad 0.3 0.3
    printf '%s\t%s\n' "$id" "$(soxi -D "$dir/$id.wav")" >&3
    echo "$id"
  done > "$dir/ctl" 3> "$dir/seconds"
  for ((k = 0; k < chunks; k++)); do
    awk -v n="$chunks" -v k="$k" 'NR % n == k' "$dir/ctl" > "$dir/ctl.$k"
    printf '%s %s\n' "$dir" "$k"
  done
done | xargs -P "$jobs" -n 2 sh -c 'pocketsphinx_batch -hmm "$0/en-us" -lm "$0/en-us.lm.bin" -dict "$0/cmudict-en-us.dict" \
  -adcin yes -adchdr 44 -cepdir "$1/16k" -cepext .wav -ctl "$1/ctl.$2" -hyp "$1/hyp.$2" -logfn "$1/log.$2"' "$model"
for cand in "${candidates[@]}"; do cat "$out/$cand"/hyp.* > "$out/$cand/hyp"; done

python3 - "$out" "$texts" "$out/kinds.tsv" "$model/cmudict-en-us.dict" "${candidates[@]}" <<'EOF'
import collections, re, sys
out, texts_file, kinds_file, dict_file, cands = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]

def words(s):
    return re.sub(r"[^a-z' ]", " ", s.lower().replace("-", " ")).split()

texts = dict(l.rstrip("\n").split("\t", 1) for l in open(texts_file))
kind_of = {}
for line in open(kinds_file):
    name, text = line.rstrip("\n").split("\t", 1)
    base = name.rstrip("0123456789")
    kind = {"s_bt": "title", "s_mb": "goal", "s_hw": "word"}.get(base, "narration" if base != name else "intro")
    kind_of.setdefault(text, set()).add(kind)
NUMBERS = set("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
              "sixteen seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred".split())

sounds = collections.defaultdict(set)   # word: its pronunciations in the recognizer's dictionary
for line in open(dict_file):
    w, *phones = line.split()
    sounds[re.sub(r"\(\d+\)$", "", w)].add(" ".join(phones))

def same_sounds(said, written):
    return said == written or (said in NUMBERS and bool(sounds[said] & sounds[written]))

def align(ref, hyp, match=lambda a, b: a == b):
    """Word edits, and which reference words were heard as themselves (by `match`)."""
    n, m = len(ref), len(hyp)
    d = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n + 1): d[i][0] = i
    for j in range(m + 1): d[0][j] = j
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            d[i][j] = min(d[i-1][j] + 1, d[i][j-1] + 1, d[i-1][j-1] + (not match(ref[i-1], hyp[j-1])))
    heard, i, j = set(), n, m
    while i > 0 and j > 0:
        if d[i][j] == d[i-1][j-1] + (not match(ref[i-1], hyp[j-1])):
            if match(ref[i-1], hyp[j-1]): heard.add(i - 1)
            i, j = i - 1, j - 1
        elif d[i][j] == d[i-1][j] + 1: i -= 1
        else: j -= 1
    return d[n][m], heard

kinds = ["title", "goal", "intro", "narration", "word"]
print(f"{'voice':22} {'all':>6} " + " ".join(f"{k:>9}" for k in kinds) + f" {'numbers':>8} {'by sound':>8} {'words/min':>9}")
missed = {}
for cand in cands:
    hyp = {}
    for line in open(f"{out}/{cand}/hyp"):
        m = re.match(r"(.*)\((\S+)(?: -?\d+)?\)\s*$", line)
        if m: hyp[m.group(2)] = words(m.group(1))
    seconds = dict(l.split() for l in open(f"{out}/{cand}/seconds"))
    err = {k: [0, 0] for k in ["all"] + kinds}
    num = [0, 0]
    by_sound = [0, 0]
    missed[cand] = collections.Counter()
    spoken = [0, 0.0]
    for tid, text in texts.items():
        ref = words(text)
        e, heard = align(ref, hyp.get(tid, []))
        _, heard_by_sound = align(ref, hyp.get(tid, []), same_sounds)
        for k in ["all"] + sorted(kind_of.get(text, ())):
            err[k][0] += e; err[k][1] += len(ref)
        for i, w in enumerate(ref):
            if w in NUMBERS:
                num[1] += 1; num[0] += i in heard
                by_sound[1] += 1; by_sound[0] += i in heard_by_sound
                if i not in heard_by_sound: missed[cand][w] += 1
        spoken[0] += len(ref); spoken[1] += float(seconds[tid])
    pct = lambda a: f"{100 * a[0] / a[1]:5.1f}%" if a[1] else "     -"
    print(f"{cand:22} {pct(err['all']):>6} " + " ".join(f"{pct(err[k]):>9}" for k in kinds) +
          f" {pct(num):>8} {pct(by_sound):>8} {60 * spoken[0] / spoken[1]:9.0f}")
print("word error by kind (a text may count under several kinds); numbers: number words heard as said;")
print("by sound: heard as said or as a word of the same sounds")
for cand in cands:
    print(f"{cand:22} number words not heard by sound: " +
          (", ".join(f"{w} {n}" for w, n in missed[cand].most_common()) or "none"))
EOF
