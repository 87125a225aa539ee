#!/usr/bin/env bash
# Times setting the Windows title (XPTitle, tag 9C9B) on copies of FILES
# (default: every JPEG file of the sample corpus) with `tessaly-cli set`,
# `exiv2 -M"set Exif.Image.XPTitle ..."` and `exiftool -overwrite_original
# -XPTitle=...`: one process per tool over all copies, RUNS runs each (default
# 5) on fresh copies and with a new title each run, so that every tool really
# writes every file. After each run exiftool checks that every copy carries the
# title. Prints the medians and the ratios.
#
#   bench/compare-batch.sh [FILES...]
#   TESSALY_CLI=build-x/bin/tessaly-cli RUNS=9 bench/compare-batch.sh tests/corpus/*.jpg
set -euo pipefail
bench_name=compare-batch
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-5}

bench_find_cli
bench_require_tools exiv2 exiftool
bench_files "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fresh copies of the files in $work/$1, named 0001.jpg ...; prints nothing.
copies() {
  local dir="$work/$1" n=0
  rm -rf "$dir"
  mkdir -p "$dir"
  for f in "${files[@]}"; do
    n=$((n + 1))
    cp "$f" "$dir/$(printf '%04d' $n).jpg"
  done
}

# exiv2 0.27 takes XPTitle as the bytes of its UTF-16LE text.
ucs2_bytes() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tu1 -v | tr -s ' \n' ' '
  printf '0 0'
}

# Every copy in $work/$1 carries title $2, as exiftool reads it.
check() {
  local dir="$work/$1" title="$2"
  local have
  have=$(exiftool -q -q -m -p '$XPTitle' "$dir"/*.jpg 2> /dev/null | grep -cxF "$title" || true)
  if [ "$have" -ne "${#files[@]}" ]; then
    echo "compare-batch: $1 left $(( ${#files[@]} - have )) of ${#files[@]} copies without the title '$title'" >&2
    exit 1
  fi
}

# Runs the tool (1: tessaly, exiv2 or exiftool) once on fresh copies with
# title 2; prints the wall time in microseconds (bash's own clock).
timed() {
  local tool="$1" title="$2" start end status=0
  copies "$tool"
  sync
  local dir="$work/$tool"
  start=${EPOCHREALTIME/[.,]/}
  case $tool in
    tessaly) "$cli" set --path "/JPEG/Exif/IFD[@id='9C9B']" --value "$title" "$dir"/*.jpg > /dev/null 2>&1 || status=$? ;;
    exiv2) exiv2 -M"set Exif.Image.XPTitle Byte $(ucs2_bytes "$title")" "$dir"/*.jpg > /dev/null 2>&1 || status=$? ;;
    exiftool) exiftool -q -q -m -overwrite_original -XPTitle="$title" "$dir"/*.jpg > /dev/null 2>&1 || status=$? ;;
  esac
  end=${EPOCHREALTIME/[.,]/}
  if [ $status -ne 0 ]; then echo "compare-batch: $tool exited with status $status" >&2; fi
  check "$tool" "$title"
  echo $((10#$end - 10#$start))
}

declare -a t_tessaly t_exiv2 t_exiftool
for ((r = 1; r <= runs; r++)); do
  title="Tessaly batch run $r"
  t_tessaly+=("$(timed tessaly "$title")")
  t_exiv2+=("$(timed exiv2 "$title")")
  t_exiftool+=("$(timed exiftool "$title")")
done
tessaly=$(bench_median "${t_tessaly[@]}")
exiv=$(bench_median "${t_exiv2[@]}")
exift=$(bench_median "${t_exiftool[@]}")

echo "files:              ${#files[@]} (every copy checked with exiftool after every run)"
echo "runs:               $runs (median)"
echo "tessaly-cli set:    $(bench_ms "$tessaly")"
echo "exiv2 -M set:       $(bench_ms "$exiv")"
echo "exiftool -XPTitle=: $(bench_ms "$exift")"
awk -v a="$exiv" -v b="$tessaly" 'BEGIN { printf "ratio exiv2:        %.2f (exiv2 time / tessaly time)\n", a / b }'
awk -v a="$exift" -v b="$tessaly" 'BEGIN { printf "ratio exiftool:     %.2f (exiftool time / tessaly time)\n", a / b }'
