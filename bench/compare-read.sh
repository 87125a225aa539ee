#!/usr/bin/env bash
# Times reading the metadata of FILES (default: every JPEG file of the sample
# corpus) with `tessaly-cli xml` against `exiv2 -pa`: one process per tool over
# all files, RUNS runs each (default 11), and prints the medians of the wall
# time and of the CPU time (user + system, from /usr/bin/time) and both ratios.
# With --tree DIR the files are those of the folder tree DIR, which is first
# filled with COPIES (default 10000) copies of the corpus files when it is
# empty or missing (hard links where the file system allows).
#
#   bench/compare-read.sh [FILES...]
#   bench/compare-read.sh --tree /tmp/read-tree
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

# One warm-up run each, so both read from the page cache.
"$cli" xml "${files[@]}" > /dev/null 2>&1 || true
exiv2 -pa "${files[@]}" > /dev/null 2>&1 || true

bench_median_wall_cpu_us "$cli" xml "${files[@]}"
tessaly_wall=$wall_us tessaly_cpu=$cpu_us
bench_median_wall_cpu_us exiv2 -pa "${files[@]}"
exiv_wall=$wall_us exiv_cpu=$cpu_us
echo "files:            ${#files[@]}"
echo "runs:             $runs (median)"
echo "tessaly-cli xml:  $(bench_ms "$tessaly_wall") wall, $(bench_ms "$tessaly_cpu") CPU"
echo "exiv2 -pa:        $(bench_ms "$exiv_wall") wall, $(bench_ms "$exiv_cpu") CPU"
awk -v a="$exiv_wall" -v b="$tessaly_wall" -v c="$exiv_cpu" -v d="$tessaly_cpu" 'BEGIN {
  printf "ratio:            %.2f wall, %.2f CPU (exiv2 time / tessaly time; target at least 10)\n", a / b, c / d
}'
