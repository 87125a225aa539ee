#!/usr/bin/env bash
# Times a durable batch against the least any program must do to replace the
# same files durably: `tessaly-cli set` of the Windows title (XPTitle, tag
# 9C9B) on COUNT copies of FILES (default 1000 copies of every JPEG file of the
# sample corpus) against bench_CopyFlushRename, which copies each file whole,
# flushes the copy (fsync) and renames it over the file on 16 threads. Each run
# of either works on fresh real copies (the writer refuses hard links) flushed
# to disk first; the two take turns, RUNS runs each (default 5), a new title
# each run. Prints the medians and the ratio of each pair of runs (min, median,
# max); the goal is a ratio of at most 1.10.
#
#   bench/compare-copy.sh [FILES...]
#   COUNT=2000 RUNS=9 TESSALY_CLI=build-x/bin/tessaly-cli bench/compare-copy.sh
set -euo pipefail
bench_name=compare-copy
# shellcheck source=bench/bench-lib.sh
source "$(dirname "$0")/bench-lib.sh"
runs=${RUNS:-5}
count=${COUNT:-1000}

bench_find_cli
bench_files "$@"
yardstick=${COPY_FLUSH_RENAME:-$(dirname "$cli")/bench_CopyFlushRename}
[ -x "$yardstick" ] || bench_fail "bench_CopyFlushRename not found beside $cli; build it or set COPY_FLUSH_RENAME"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $count fresh real copies of the files in $work/$1, 0000.jpg ...; prints nothing.
copies() {
  local dir="$work/$1" i
  rm -rf "$dir"
  mkdir -p "$dir"
  for ((i = 0; i < count; i++)); do
    cp "${files[$((i % ${#files[@]}))]}" "$dir/$(printf '%04d' "$i").jpg"
  done
  chmod -R u+w "$dir"
}

# Wall time in microseconds of one run of tool $1 on fresh copies, title $2.
timed() {
  local tool="$1" title="$2" start end status=0
  copies "$tool"
  sync
  local dir="$work/$tool"
  start=${EPOCHREALTIME/[.,]/}
  case $tool in
    tessaly) "$cli" set --path "/JPEG/Exif/IFD[@id='9C9B']" --value "$title" "$dir"/*.jpg > /dev/null 2>&1 || status=$? ;;
    copy) "$yardstick" --threads 16 "$dir"/*.jpg > /dev/null 2>&1 || status=$? ;;
  esac
  end=${EPOCHREALTIME/[.,]/}
  if [ $status -ne 0 ]; then echo "compare-copy: $tool exited with status $status" >&2; fi
  echo $((10#$end - 10#$start))
}

t_tessaly=()
t_copy=()
ratios=()
for ((r = 1; r <= runs; r++)); do
  a=$(timed tessaly "Tessaly copy run $r")
  b=$(timed copy "")
  t_tessaly+=("$a")
  t_copy+=("$b")
  ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
done
# The last run's titles, checked on a sample: every copy really was written.
have=$("$cli" get --path "/JPEG/Exif/IFD[@id='9C9B']" "$work/tessaly/0000.jpg" 2> /dev/null || true)
case $have in *"Tessaly copy run $runs"*) ;; *) bench_fail "the copies do not carry the title set (got: $have)" ;; esac

sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
echo "files:                 $count copies of ${#files[@]} files"
echo "runs:                  $runs (median)"
echo "tessaly-cli set:       $(bench_ms "$(bench_median "${t_tessaly[@]}")")"
echo "copy, fsync, rename:   $(bench_ms "$(bench_median "${t_copy[@]}")") (16 threads)"
echo "ratio pair by pair:    min $(head -1 <<< "$sorted"), median $(bench_median "${ratios[@]}"), max $(tail -1 <<< "$sorted") (tessaly time / copy time)"
