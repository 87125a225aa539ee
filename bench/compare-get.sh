#!/usr/bin/env bash
# Times `tessaly-cli get --tag Exif:Make FILE` against `exiv2 -K
# Exif.Image.Make FILE` with farm-bench, the two taking turns, one process a
# run as a script calling us once per file would start it: the program's
# start-up and the definitions it loads are what this measures. FILE defaults
# to the corpus's Canon_40D.jpg; RUNS (default 40) runs each after farm-bench's
# warm-up run, which also writes the definitions cache. Prints farm-bench's
# table with the ratio (ours / exiv2; at most 1 is the goal).
#
#   bench/compare-get.sh
#   RUNS=100 bench/compare-get.sh tests/corpus/Nikon_D70.jpg
set -euo pipefail
bench_name=compare-get
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"

bench_find_cli
bench_require_tools exiv2 farm-bench
file=${1:-$here/tests/corpus/Canon_40D.jpg}
[ -f "$file" ] || bench_fail "$file not found"
farm-bench -n "${RUNS:-40}" --vs "exiv2 -K Exif.Image.Make $file" -- "$cli" get --tag Exif:Make "$file"
