#!/usr/bin/env bash
# Measures the peak memory of `tessaly-cli report` with the shipped
# PhotoTable.xsl over folder trees of COUNTS (default "1000 10000") copies of
# FILES (default: every JPEG file of the sample corpus), with /usr/bin/time -v,
# and prints per count the collection's text (the documents the report
# collects), the peak resident set, both per photo, and their ratio. The trees
# are hard links in a temporary folder, removed at the end.
#
#   bench/report-memory.sh
#   COUNTS="1000 10000 100000" bench/report-memory.sh tests/corpus/exif-org/*.jpg
set -euo pipefail
bench_name=report-memory
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"

bench_find_cli
bench_require_tools /usr/bin/time
bench_files "$@"
sources=("${files[@]}")
stylesheet=$here/data/reports/PhotoTable.xsl
[ -f "$stylesheet" ] || bench_fail "$stylesheet not found"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "files      text/photo  peak RSS/photo  peak RSS    ratio (peak / text)"
for count in ${COUNTS:-1000 10000}; do
  tree=$work/tree$count
  bench_copy_tree "$tree" "$count" 2> /dev/null
  bench_tree_files "$tree" > "$work/list"
  text=$(xargs -d '\n' -a "$work/list" "$cli" xml 2> /dev/null | wc -c)
  /usr/bin/time -v -o "$work/time" "$cli" report --xsl "$stylesheet" --files-from "$work/list" \
    --out /dev/null 2> /dev/null || bench_fail "the report over $count files failed"
  peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
  awk -v n="$count" -v t="$text" -v p="$peak_kb" 'BEGIN {
    printf "%-10d %7.1f KB  %10.1f KB  %7.1f MB  %.2f\n", n, t / n / 1024, p / n, p / 1024, p * 1024 / t
  }'
  rm -rf "$tree"
done
