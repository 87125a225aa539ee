#!/usr/bin/env bash
# Times the start of two builds of tessaly-cli against each other: a
# one-property get, --version (start-up and exit alone) and a one-file set,
# the runs a script calling us once per file pays for. BASELINE is the other
# build (with its data files beside it), for instance the binary of an older
# commit; TESSALY_CLI picks ours as in the other scripts.
#
# Prints, for each job, the instructions of one whole run of each build as
# valgrind's callgrind counts them (the dynamic loader included; when
# valgrind is installed), and the wall time of RUNS runs (default 200) taken
# in turns, A B A B ..., as min, median and max, with the median of the
# ratios pair by pair (ours / baseline). Pin both with `taskset -c` on a
# shared machine; set's flush also waits for other programs' unwritten data.
#
#   BASELINE=/path/to/old/tessaly-cli taskset -c 2,3 bench/compare-start.sh
set -euo pipefail
bench_name=compare-start
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-200}

bench_find_cli
baseline=${BASELINE:-}
if [ -z "$baseline" ] || [ ! -x "$baseline" ]; then bench_fail "set BASELINE to the tessaly-cli to compare with"; fi
file=${1:-$here/tests/corpus/Canon_40D.jpg}
[ -f "$file" ] || bench_fail "$file not found"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$file" "$work/ours.jpg"
cp "$file" "$work/theirs.jpg"
chmod u+w "$work"/*.jpg
title=(--path "/JPEG/Exif/IFD[@id='9C9B']" --value "Start-up")

# job NAME ARGS... with FILE standing for the photo of each build.
job() {
  local name=$1 ours=() theirs=() arg
  shift
  for arg in "$@"; do
    ours+=("${arg/#FILE/$work/ours.jpg}")
    theirs+=("${arg/#FILE/$work/theirs.jpg}")
  done
  "$cli" "${ours[@]}" > /dev/null 2>&1 || bench_fail "$cli ${ours[*]} fails"
  "$baseline" "${theirs[@]}" > /dev/null 2>&1 || bench_fail "$baseline ${theirs[*]} fails"
  echo "$name:"
  if command -v valgrind > /dev/null; then
    awk -v a="$(bench_instructions "$cli" "${ours[@]}")" -v b="$(bench_instructions "$baseline" "${theirs[@]}")" 'BEGIN {
      printf "  instructions: ours %.2f M, baseline %.2f M, ratio %.3f\n", a / 1e6, b / 1e6, a / b }'
  fi
  bench_turns_us "$cli" "${ours[@]}" -- "$baseline" "${theirs[@]}"
  echo "  ours:     $turns_a"
  echo "  baseline: $turns_b"
  echo "  ratio:    $turns_ratio (median of the pairs; ours / baseline)"
}
job "get --tag Exif:Make" get --tag Exif:Make FILE
job "--version" --version
job "set of the title" set "${title[@]}" FILE
