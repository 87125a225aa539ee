#!/usr/bin/env bash
# Times reading the metadata of FILES (default: every JPEG file of the sample
# corpus) with `tessaly-cli xml` against `exiv2 -pa`: one process per tool over
# all files, RUNS runs each (default 11), and prints the medians and the ratio.
#
#   bench/compare-read.sh [FILES...]
#   TESSALY_CLI=build-x/bin/tessaly-cli RUNS=21 bench/compare-read.sh ../shared/corpus/*.jpg
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs=${RUNS:-11}

cli=${TESSALY_CLI:-}
if [ -z "$cli" ]; then
  for candidate in "$here"/build/bin/tessaly-cli "$here"/build-*/bin/tessaly-cli; do
    if [ -x "$candidate" ]; then cli=$candidate; break; fi
  done
fi
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
  echo "compare-read: tessaly-cli not found; build it or set TESSALY_CLI" >&2
  exit 2
fi
if ! command -v exiv2 > /dev/null; then
  echo "compare-read: exiv2 is not installed" >&2
  exit 2
fi

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(find "$here/../shared/corpus" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "compare-read: no files" >&2
  exit 2
fi

# Median wall time in microseconds of RUNS runs of the command; the clock is
# bash's own, so no process is started around the one measured.
median_us() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=${EPOCHREALTIME/[.,]/}
    "$@" > /dev/null 2>&1 || true
    end=${EPOCHREALTIME/[.,]/}
    times+=($((10#$end - 10#$start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

# One warm-up run each, so both read from the page cache.
"$cli" xml "${files[@]}" > /dev/null 2>&1 || true
exiv2 -pa "${files[@]}" > /dev/null 2>&1 || true

tessaly=$(median_us "$cli" xml "${files[@]}")
exiv=$(median_us exiv2 -pa "${files[@]}")
echo "files:            ${#files[@]}"
echo "runs:             $runs (median)"
echo "tessaly-cli xml:  $((tessaly / 1000)).$(printf '%03d' $((tessaly % 1000))) ms"
echo "exiv2 -pa:        $((exiv / 1000)).$(printf '%03d' $((exiv % 1000))) ms"
awk -v a="$exiv" -v b="$tessaly" 'BEGIN { printf "ratio:            %.2f (exiv2 time / tessaly time)\n", a / b }'
