#!/usr/bin/env bash
# Times rewriting FILES (default: every JPEG file of the sample corpus) with
# `tessaly-cli rewrite` against exiv2 and exiftool setting XPTitle to "x"
# (neither has a plain rewrite; a set of one short value is the least work
# that makes them write every file): each tool
# rewrites its own fresh copies of every file in one process, RUNS runs each
# (default 11), the tools taking turns; each run starts on copies flushed to
# disk. Prints the medians, how many files each tool really changed,
# and the ratios. Copying is not timed.
#
# exiv2 takes XPTitle as its UCS-2 bytes ("120 0" is "x"): given the text "x"
# it refuses the value, writes no file at all, and would be timed doing nothing.
#
#   bench/compare-write.sh [FILES...]
#   TESSALY_CLI=build-x/bin/tessaly-cli RUNS=21 bench/compare-write.sh tests/corpus/*.jpg
set -euo pipefail
bench_name=compare-write
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-11}

bench_find_cli
bench_require_tools exiv2 exiftool
bench_files "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fresh, writable copies of every file in folder $1 (numbered, so that equal
# names from different folders do not collide); prints nothing.
fresh_copies() {
  rm -rf "$1"
  mkdir -p "$1"
  local i=0
  for f in "${files[@]}"; do
    cp "$f" "$1/$i-$(basename "$f")"
    chmod u+w "$1/$i-$(basename "$f")"
    i=$((i + 1))
  done
}

# Wall time in microseconds of one run of the command on fresh copies in
# folder $1, flushed to disk first; the command gets the copies as its last
# arguments.
timed_us() {
  local folder=$1 start end
  shift
  fresh_copies "$folder"
  sync
  start=${EPOCHREALTIME/[.,]/}
  "$@" "$folder"/* > /dev/null 2>&1 || true
  end=${EPOCHREALTIME/[.,]/}
  echo $((10#$end - 10#$start))
}

# How many copies in folder $1 differ from their originals after the last run.
changed() {
  local i=0 n=0
  for f in "${files[@]}"; do
    cmp -s "$f" "$1/$i-$(basename "$f")" || n=$((n + 1))
    i=$((i + 1))
  done
  echo "$n"
}

# The tools take turns run by run, so that a machine getting slower or faster
# meanwhile weighs on both alike.
t_tessaly=()
t_exiv=()
t_exiftool=()
for ((r = 0; r < runs; r++)); do
  t_tessaly+=("$(timed_us "$work/tessaly" "$cli" rewrite)")
  t_exiv+=("$(timed_us "$work/exiv2" exiv2 -M"set Exif.Image.XPTitle 120 0")")
  t_exiftool+=("$(timed_us "$work/exiftool" exiftool -q -q -m -overwrite_original -XPTitle=x)")
done
tessaly=$(bench_median "${t_tessaly[@]}")
tessaly_changed=$(changed "$work/tessaly")
exiv=$(bench_median "${t_exiv[@]}")
exiv_changed=$(changed "$work/exiv2")
exiftool=$(bench_median "${t_exiftool[@]}")
exiftool_changed=$(changed "$work/exiftool")
echo "files:                ${#files[@]}"
echo "runs:                 $runs (median)"
echo "tessaly-cli rewrite:  $(bench_ms "$tessaly"), $tessaly_changed files changed"
echo "exiv2 -M set:         $(bench_ms "$exiv"), $exiv_changed files changed"
echo "exiftool -XPTitle=x:  $(bench_ms "$exiftool"), $exiftool_changed files changed"
awk -v a="$exiv" -v b="$tessaly" 'BEGIN { printf "ratio exiv2:          %.2f (exiv2 time / tessaly time)\n", a / b }'
awk -v a="$exiftool" -v b="$tessaly" 'BEGIN { printf "ratio exiftool:       %.2f (exiftool time / tessaly time)\n", a / b }'
