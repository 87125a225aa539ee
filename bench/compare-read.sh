#!/usr/bin/env bash
# Times reading the metadata of FILES (default: every JPEG file of the sample
# corpus) with `tessaly-cli xml` against `exiv2 -pa`: one process per tool
# over all files, the two in turns, RUNS times each (default 11) after a
# warm-up run of each, so both read from the page cache. Prints the min,
# median and max of the wall time and of the CPU time (user + system, from
# /usr/bin/time; ours reads on several threads) of each, and of the ratios
# pair by pair (exiv2 / ours). The target is a wall ratio of at least 15 in
# every run, so the minimum is the figure to read.
#
# CPUS (a taskset list such as 0-3) runs both on those processors only, as a
# machine or a container that gives the reading that many would.
#
# With --tree DIR the files are those of the folder tree DIR, which is first
# filled with COPIES (default 10000) copies of the corpus files when it is
# empty or missing (hard links where the file system allows).
#
#   bench/compare-read.sh [FILES...]
#   CPUS=0-3 bench/compare-read.sh --tree /tmp/read-tree
#   TESSALY_CLI=build-x/bin/tessaly-cli RUNS=21 bench/compare-read.sh tests/corpus/*.jpg
set -euo pipefail
bench_name=compare-read
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-11}

bench_find_cli
bench_require_tools exiv2 /usr/bin/time
if [ "${1:-}" = "--tree" ]; then
  [ $# -eq 2 ] || bench_fail "usage: compare-read.sh --tree DIR"
  mapfile -t sources < <(bench_corpus_files)
  bench_copy_tree "$2" "${COPIES:-10000}"
  mapfile -t files < <(bench_tree_files "$2")
else
  bench_files "$@"
fi

"$cli" xml "${files[@]}" > /dev/null 2>&1 || true
exiv2 -pa "${files[@]}" > /dev/null 2>&1 || true

bench_turns_wall_cpu "$cli" xml "${files[@]}" -- exiv2 -pa "${files[@]}"
echo "files:            ${#files[@]}${CPUS:+, on processors $CPUS}"
echo "runs:             $runs in turns; min / median / max"
echo "tessaly-cli xml:  wall $(bench_range 1 1000 "${wall_a[@]}") ms, CPU $(bench_range 1 1000 "${cpu_a[@]}") ms"
echo "exiv2 -pa:        wall $(bench_range 1 1000 "${wall_b[@]}") ms, CPU $(bench_range 1 1000 "${cpu_b[@]}") ms"
echo "ratio (exiv2 / tessaly, pair by pair): wall $(bench_range 2 1 "${wall_ratio[@]}"), CPU $(bench_range 2 1 "${cpu_ratio[@]}"); target: wall at least 15 in every run"
