#!/usr/bin/env bash
# Times `tessaly-cli get --tag Exif:Make FILE` against `exiv2 -K
# Exif.Image.Make FILE`, one process a run as a script calling us once per
# file would start it: the program's start-up (the dynamic loader's symbol
# lookups, the definitions it loads) is most of what this measures.
#
# Prints, for each program, the instructions of one whole run as valgrind's
# callgrind counts them (the loader included; printed when valgrind is
# installed), and the wall time of RUNS runs (default 200) taken in turns, A B
# A B ..., as min, median and max, with the median of the ratios pair by pair
# (ours / exiv2; at most 1 is the goal). FILE defaults to the corpus's
# Canon_40D.jpg; one run before the counted ones writes the definitions cache.
#
#   bench/compare-get.sh
#   RUNS=500 bench/compare-get.sh tests/corpus/Nikon_D70.jpg
set -euo pipefail
bench_name=compare-get
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-200}

bench_find_cli
bench_require_tools exiv2
file=${1:-$here/tests/corpus/Canon_40D.jpg}
[ -f "$file" ] || bench_fail "$file not found"
ours=("$cli" get --tag Exif:Make "$file")
theirs=(exiv2 -K Exif.Image.Make "$file")
[ "$("${ours[@]}")" = "$("${theirs[@]}" | awk '{ $1 = $2 = $3 = ""; sub(/^ +/, ""); print }')" ] ||
  bench_fail "the two programs give different values for $file"

if command -v valgrind > /dev/null; then
  ours_ir=$(bench_instructions "${ours[@]}")
  theirs_ir=$(bench_instructions "${theirs[@]}")
  awk -v a="$ours_ir" -v b="$theirs_ir" 'BEGIN {
    printf "instructions:  tessaly-cli %.2f M, exiv2 %.2f M, ratio %.3f\n", a / 1e6, b / 1e6, a / b }'
fi
bench_turns_us "${ours[@]}" -- "${theirs[@]}"
echo "wall, $runs runs each, in turns:"
echo "  tessaly-cli get:  $turns_a"
echo "  exiv2 -K:         $turns_b"
echo "  ratio:            $turns_ratio (median of the pairs; tessaly / exiv2)"
