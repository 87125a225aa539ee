#!/usr/bin/env bash
# Times the file search with a content filter: `tessaly-cli find DIR
# --subfolders --words WORD` against exiftool picking the files whose maker's
# name matches WORD. Both look for the maker; ours searches all of each file's
# metadata, so it may find a few more files: both counts are printed. Prints
# the medians of RUNS runs (default 3) of the wall time and of the CPU time
# (user + system, from /usr/bin/time; ours reads on several threads), and
# both ratios.
#
# When DIR does not exist or is empty it is first filled with COPIES (default
# 3000) copies of the sample corpus files, 100 to a folder. The copies are
# hard links where the file system allows, so the tree costs no space.
#
#   bench/compare-find.sh /tmp/find-tree canon
#   TESSALY_CLI=build-x/bin/tessaly-cli COPIES=5000 RUNS=5 bench/compare-find.sh /tmp/find-tree nikon
set -euo pipefail
bench_name=compare-find
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-3}
copies=${COPIES:-3000}

if [ $# -ne 2 ]; then
  echo "usage: compare-find.sh DIR WORD" >&2
  exit 2
fi
dir=$1
word=$2

bench_find_cli
bench_require_tools exiftool /usr/bin/time

mapfile -t sources < <(bench_corpus_files)
bench_copy_tree "$dir" "$copies"

ours=(find "$dir" --subfolders --words "$word")
theirs=(exiftool -q -r -if "\$Make =~ /$word/i" -p '$Directory/$FileName' "$dir")

# The warm-up runs give the counts and bring the files into the page cache.
file_count=$(bench_tree_files "$dir" | wc -l)
found_ours=$("$cli" "${ours[@]}" 2> /dev/null | wc -l)
found_theirs=$("${theirs[@]}" 2> /dev/null | wc -l)

bench_median_wall_cpu_us "$cli" "${ours[@]}"
tessaly_wall=$wall_us tessaly_cpu=$cpu_us
bench_median_wall_cpu_us "${theirs[@]}"
exif_wall=$wall_us exif_cpu=$cpu_us
echo "files:              $file_count"
echo "runs:               $runs (median)"
echo "tessaly-cli find:   $(bench_ms "$tessaly_wall") wall, $(bench_ms "$tessaly_cpu") CPU, $found_ours found"
echo "exiftool -if Make:  $(bench_ms "$exif_wall") wall, $(bench_ms "$exif_cpu") CPU, $found_theirs found"
awk -v a="$exif_wall" -v b="$tessaly_wall" -v c="$exif_cpu" -v d="$tessaly_cpu" 'BEGIN {
  printf "ratio:              %.1f wall, %.1f CPU (exiftool time / tessaly time; target at least 10)\n", a / b, c / d
}'
