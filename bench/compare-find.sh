#!/usr/bin/env bash
# Times the file search with a content filter: `tessaly-cli find DIR
# --subfolders --words WORD` against exiftool picking the files whose maker's
# name matches WORD. Both look for the maker; ours searches all of each file's
# metadata, so it may find a few more files: both counts are printed. Prints
# the medians of RUNS runs (default 3) and the ratio.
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
bench_require_tools exiftool

if [ ! -d "$dir" ] || [ -z "$(ls -A "$dir")" ]; then
  mapfile -t corpus < <(bench_corpus_files)
  [ ${#corpus[@]} -gt 0 ] || bench_fail "no corpus files"
  echo "building $dir: $copies copies of ${#corpus[@]} corpus files" >&2
  for ((i = 0; i < copies; i++)); do
    folder=$(printf '%s/folder%03d' "$dir" $((i / 100)))
    [ -d "$folder" ] || mkdir -p "$folder"
    source=${corpus[$((i % ${#corpus[@]}))]}
    target=$(printf '%s/copy%05d-%s' "$folder" "$i" "$(basename "$source")")
    ln "$source" "$target" 2> /dev/null || cp "$source" "$target"
  done
fi

ours=(find "$dir" --subfolders --words "$word")
theirs=(exiftool -q -r -if "\$Make =~ /$word/i" -p '$Directory/$FileName' "$dir")

# The warm-up runs give the counts and bring the files into the page cache.
file_count=$(find "$dir" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) | wc -l)
found_ours=$("$cli" "${ours[@]}" 2> /dev/null | wc -l)
found_theirs=$("${theirs[@]}" 2> /dev/null | wc -l)

tessaly=$(bench_median_us "$cli" "${ours[@]}")
exif=$(bench_median_us "${theirs[@]}")
echo "files:              $file_count"
echo "runs:               $runs (median)"
echo "tessaly-cli find:   $(bench_ms "$tessaly"), $found_ours found"
echo "exiftool -if Make:  $(bench_ms "$exif"), $found_theirs found"
awk -v a="$exif" -v b="$tessaly" 'BEGIN { printf "ratio:              %.1f (exiftool time / tessaly time; target at least 10)\n", a / b }'
