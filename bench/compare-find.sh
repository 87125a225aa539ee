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
here="$(cd "$(dirname "$0")/.." && pwd)"
runs=${RUNS:-3}
copies=${COPIES:-3000}

if [ $# -ne 2 ]; then
  echo "usage: compare-find.sh DIR WORD" >&2
  exit 2
fi
dir=$1
word=$2

cli=${TESSALY_CLI:-}
if [ -z "$cli" ]; then
  for candidate in "$here"/build/bin/tessaly-cli "$here"/build-*/bin/tessaly-cli; do
    if [ -x "$candidate" ]; then cli=$candidate; break; fi
  done
fi
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
  echo "compare-find: tessaly-cli not found; build it or set TESSALY_CLI" >&2
  exit 2
fi
if ! command -v exiftool > /dev/null; then
  echo "compare-find: exiftool is not installed" >&2
  exit 2
fi

if [ ! -d "$dir" ] || [ -z "$(ls -A "$dir")" ]; then
  mapfile -t corpus < <(find "$here/../shared/corpus" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) | sort)
  if [ ${#corpus[@]} -eq 0 ]; then
    echo "compare-find: no corpus files" >&2
    exit 2
  fi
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

# Median wall time in microseconds of RUNS runs of the command.
median_us() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

# The warm-up runs give the counts and bring the files into the page cache.
files=$(find "$dir" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) | wc -l)
found_ours=$("$cli" "${ours[@]}" 2> /dev/null | wc -l)
found_theirs=$("${theirs[@]}" 2> /dev/null | wc -l)

tessaly=$(median_us "$cli" "${ours[@]}")
exif=$(median_us "${theirs[@]}")
ms() { echo "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000))) ms"; }
echo "files:              $files"
echo "runs:               $runs (median)"
echo "tessaly-cli find:   $(ms "$tessaly"), $found_ours found"
echo "exiftool -if Make:  $(ms "$exif"), $found_theirs found"
awk -v a="$exif" -v b="$tessaly" 'BEGIN { printf "ratio:              %.1f (exiftool time / tessaly time; target at least 10)\n", a / b }'
