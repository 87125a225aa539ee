#!/usr/bin/env bash
# Times the file search with a content filter: `tessaly-cli find DIR
# --subfolders --words WORD` against exiftool picking the files whose maker's
# name matches WORD. Both look for the maker; ours searches all of each file's
# metadata, so it may find a few more files: both counts are printed. The two
# run in turns, ours then exiftool, RUNS times (default 3) after a warm-up run
# of each; prints the min, median and max of the wall time and of the CPU time
# (user + system, from /usr/bin/time; ours reads on several threads) of each,
# and of the ratios pair by pair (exiftool / ours), which hold when the
# machine's load drifts between runs.
#
# CPUS (a taskset list such as 0-3) runs both on those processors only, as a
# machine or a container that gives the search that many would.
#
# When DIR does not exist or is empty it is first filled with COPIES (default
# 3000) copies of the sample corpus files, 100 to a folder. The copies are
# hard links where the file system allows, so the tree costs no space.
#
#   bench/compare-find.sh /tmp/find-tree canon
#   CPUS=0-3 COPIES=10000 RUNS=5 bench/compare-find.sh /tmp/find-tree-10k canon
#   TESSALY_CLI=build-x/bin/tessaly-cli bench/compare-find.sh /tmp/find-tree nikon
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

pin=()
if [ -n "${CPUS:-}" ]; then
  bench_require_tools taskset
  pin=(taskset -c "$CPUS")
fi

# The warm-up runs give the counts and bring the files into the page cache.
file_count=$(bench_tree_files "$dir" | wc -l)
found_ours=$("${pin[@]}" "$cli" "${ours[@]}" 2> /dev/null | wc -l)
found_theirs=$("${pin[@]}" "${theirs[@]}" 2> /dev/null | wc -l)

# One run of the command: sets `wall_us` (bash's clock) and `cpu_us` (user +
# system as /usr/bin/time reads them).
record=$(mktemp)
trap 'rm -f "$record"' EXIT
timed_run() {
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "${pin[@]}" /usr/bin/time -o "$record" -f '%U %S' "$@" > /dev/null 2>&1 || true
  end=${EPOCHREALTIME/[.,]/}
  wall_us=$((10#$end - 10#$start))
  cpu_us=$(tail -1 "$record" | awk '{ printf "%d", ($1 + $2) * 1000000 }')
}
ours_wall=() ours_cpu=() theirs_wall=() theirs_cpu=() wall_ratio=() cpu_ratio=()
for ((r = 0; r < runs; r++)); do
  timed_run "$cli" "${ours[@]}"
  ours_wall+=("$wall_us") ours_cpu+=("$cpu_us")
  timed_run "${theirs[@]}"
  theirs_wall+=("$wall_us") theirs_cpu+=("$cpu_us")
  wall_ratio+=("$(awk -v a="$wall_us" -v b="${ours_wall[r]}" 'BEGIN { printf "%.1f", a / b }')")
  cpu_ratio+=("$(awk -v a="$cpu_us" -v b="${ours_cpu[r]}" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')")
done
# Min / median / max of the numbers given, divided by $scale (1 unless set).
range() {
  printf '%s\n' "$@" | sort -n | awk -v s="${scale:-1}" '{ v[NR] = $1 / s } END {
    printf "%.1f / %.1f / %.1f", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
echo "files:              $file_count${CPUS:+, on processors $CPUS}"
echo "runs:               $runs in turns; min / median / max"
echo "tessaly-cli find:   wall $(scale=1000 range "${ours_wall[@]}") ms, CPU $(scale=1000 range "${ours_cpu[@]}") ms, $found_ours found"
echo "exiftool -if Make:  wall $(scale=1000 range "${theirs_wall[@]}") ms, CPU $(scale=1000 range "${theirs_cpu[@]}") ms, $found_theirs found"
echo "ratio (exiftool / tessaly, pair by pair): wall $(range "${wall_ratio[@]}"), CPU $(range "${cpu_ratio[@]}")"
