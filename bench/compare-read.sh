#!/usr/bin/env bash
# Times reading the metadata of FILES (default: every JPEG file of the sample
# corpus) with `tessaly-cli xml` against `exiv2 -pa`: one process per tool over
# all files, RUNS runs each (default 11), and prints the medians and the ratio.
#
#   bench/compare-read.sh [FILES...]
#   TESSALY_CLI=build-x/bin/tessaly-cli RUNS=21 bench/compare-read.sh tests/corpus/*.jpg
set -euo pipefail
bench_name=compare-read
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-11}

bench_find_cli
bench_require_tools exiv2
bench_files "$@"

# One warm-up run each, so both read from the page cache.
"$cli" xml "${files[@]}" > /dev/null 2>&1 || true
exiv2 -pa "${files[@]}" > /dev/null 2>&1 || true

tessaly=$(bench_median_us "$cli" xml "${files[@]}")
exiv=$(bench_median_us exiv2 -pa "${files[@]}")
echo "files:            ${#files[@]}"
echo "runs:             $runs (median)"
echo "tessaly-cli xml:  $(bench_ms "$tessaly")"
echo "exiv2 -pa:        $(bench_ms "$exiv")"
awk -v a="$exiv" -v b="$tessaly" 'BEGIN { printf "ratio:            %.2f (exiv2 time / tessaly time)\n", a / b }'
