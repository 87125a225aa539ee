# shellcheck shell=bash disable=SC2154  # bench_name and runs are set by the sourcing script
# Shared by the bench/compare-*.sh scripts, which source it right after
# `set -euo pipefail` with bench_name set to their own name for messages.
# Sets `here` to the repository folder.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints "$bench_name: MESSAGE" on stderr and stops with status 2.
bench_fail() {
  echo "$bench_name: $*" >&2
  exit 2
}

# Sets `cli` to $TESSALY_CLI, or else to the first tessaly-cli built in
# build/bin or build-*/bin; stops when there is none.
bench_find_cli() {
  cli=${TESSALY_CLI:-}
  if [ -z "$cli" ]; then
    local candidate
    for candidate in "$here"/build/bin/tessaly-cli "$here"/build-*/bin/tessaly-cli; do
      if [ -x "$candidate" ]; then cli=$candidate; break; fi
    done
  fi
  if [ -z "$cli" ] || [ ! -x "$cli" ]; then
    bench_fail "tessaly-cli not found; build it or set TESSALY_CLI"
  fi
}

# Stops unless every peer tool named is installed.
bench_require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" > /dev/null || bench_fail "$tool is not installed"
  done
}

# Prints the JPEG files of the sample corpus, one a line, sorted.
bench_corpus_files() {
  bench_tree_files "$here/tests/corpus"
}

# Sets the array `files` to the arguments, or to the corpus files when there
# are none; stops when that leaves no file.
bench_files() {
  files=("$@")
  if [ ${#files[@]} -eq 0 ]; then
    mapfile -t files < <(bench_corpus_files)
  fi
  if [ ${#files[@]} -eq 0 ]; then
    bench_fail "no files"
  fi
}

# The median of the numbers given.
bench_median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# Median wall time in microseconds of $runs runs of the command, its output
# thrown away and its failures ignored; the clock is bash's own, so no process
# is started around the one measured.
bench_median_us() {
  local times=() start end r
  for ((r = 0; r < runs; r++)); do
    start=${EPOCHREALTIME/[.,]/}
    "$@" > /dev/null 2>&1 || true
    end=${EPOCHREALTIME/[.,]/}
    times+=($((10#$end - 10#$start)))
  done
  bench_median "${times[@]}"
}

# Microseconds as milliseconds with three decimals: "12.345 ms".
bench_ms() { echo "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000))) ms"; }

# Fills the folder $1 (created when missing) with $2 copies of the files
# named in the array `sources`, 100 to a folder, named copyNNNNNN-NAME; the
# copies are hard links where the file system allows, so the tree costs no
# space. Does nothing when the folder already holds files.
bench_copy_tree() {
  local dir=$1 count=$2 i folder source target
  [ ${#sources[@]} -gt 0 ] || bench_fail "no files to copy"
  if [ -d "$dir" ] && [ -n "$(ls -A "$dir")" ]; then return; fi
  echo "building $dir: $count copies of ${#sources[@]} files" >&2
  for ((i = 0; i < count; i++)); do
    printf -v folder '%s/folder%04d' "$dir" $((i / 100))
    [ -d "$folder" ] || mkdir -p "$folder"
    source=${sources[$((i % ${#sources[@]}))]}
    printf -v target '%s/copy%06d-%s' "$folder" "$i" "${source##*/}"
    ln "$source" "$target" 2> /dev/null || cp "$source" "$target"
  done
}

# Prints the JPEG files under the folder $1, one a line, sorted.
bench_tree_files() {
  find "$1" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) | sort
}

# The instructions one run of the command executes, the dynamic loader's
# included, as valgrind's callgrind counts them; its output is thrown away.
bench_instructions() {
  local log
  log=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$log" "$@" > /dev/null 2>&1 || true
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$log"
  rm -f "$log"
}

# Min, median and max of the numbers given (microseconds), as milliseconds.
bench_range_ms() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
    printf "min %.3f ms, median %.3f ms, max %.3f ms", v[1] / 1000, v[int((NR + 1) / 2)] / 1000, v[NR] / 1000 }'
}

# Runs command A and command B (the arguments, split at "--") in turns, A B A
# B ..., $runs times each after one warm-up run of each, their output thrown
# away and their failures ignored; sets `turns_a` and `turns_b` to the min,
# median and max wall times and `turns_ratio` to the median of the ratios A / B
# pair by pair, which holds when the machine's speed drifts during the runs.
bench_turns_us() {
  local a=() b=() times_a=() times_b=() ratios=() start middle end r
  while [ $# -gt 0 ] && [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  "${a[@]}" > /dev/null 2>&1 || true
  "${b[@]}" > /dev/null 2>&1 || true
  for ((r = 0; r < runs; r++)); do
    start=${EPOCHREALTIME/[.,]/}
    "${a[@]}" > /dev/null 2>&1 || true
    middle=${EPOCHREALTIME/[.,]/}
    "${b[@]}" > /dev/null 2>&1 || true
    end=${EPOCHREALTIME/[.,]/}
    times_a+=($((10#$middle - 10#$start)))
    times_b+=($((10#$end - 10#$middle)))
    ratios+=("$(awk -v x=$((10#$middle - 10#$start)) -v y=$((10#$end - 10#$middle)) 'BEGIN { printf "%.4f", x / y }')")
  done
  turns_a=$(bench_range_ms "${times_a[@]}")
  turns_b=$(bench_range_ms "${times_b[@]}")
  turns_ratio=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
}

# Min, median and max of the numbers given, each divided by $2 and printed
# with $1 decimals: "1.5 / 2.0 / 2.5". The numbers follow the first two
# arguments.
bench_range() {
  local decimals=$1 scale=$2
  shift 2
  printf '%s\n' "$@" | sort -n | awk -v d="$decimals" -v s="$scale" '{ v[NR] = $1 / s } END {
    printf "%.*f / %.*f / %.*f", d, v[1], d, v[int((NR + 1) / 2)], d, v[NR] }'
}

# Runs command A and command B (the arguments, split at "--") in turns, A B A
# B ..., $runs times each, under /usr/bin/time, their output thrown away and
# their failures ignored; each run is pinned to the processors $CPUS (a
# taskset list) when that is set. Sets the arrays `wall_a`, `cpu_a`, `wall_b`,
# `cpu_b` (microseconds; CPU is user + system) and `wall_ratio`, `cpu_ratio`
# (B / A, pair by pair, which holds when the machine's load drifts).
bench_turns_wall_cpu() {
  local a=() b=() pin=() record start end r side
  while [ $# -gt 0 ] && [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  if [ -n "${CPUS:-}" ]; then
    bench_require_tools taskset
    pin=(taskset -c "$CPUS")
  fi
  record=$(mktemp)
  wall_a=() cpu_a=() wall_b=() cpu_b=() wall_ratio=() cpu_ratio=()
  for ((r = 0; r < runs; r++)); do
    for side in a b; do
      start=${EPOCHREALTIME/[.,]/}
      if [ $side = a ]; then
        "${pin[@]}" /usr/bin/time -o "$record" -f '%U %S' "${a[@]}" > /dev/null 2>&1 || true
      else
        "${pin[@]}" /usr/bin/time -o "$record" -f '%U %S' "${b[@]}" > /dev/null 2>&1 || true
      fi
      end=${EPOCHREALTIME/[.,]/}
      eval "wall_$side+=($((10#$end - 10#$start)))"
      eval "cpu_$side+=($(tail -1 "$record" | awk '{ printf "%d", ($1 + $2) * 1000000 }'))"
    done
    wall_ratio+=("$(awk -v x="${wall_b[r]}" -v y="${wall_a[r]}" 'BEGIN { printf "%.2f", x / y }')")
    cpu_ratio+=("$(awk -v x="${cpu_b[r]}" -v y="${cpu_a[r]}" 'BEGIN { printf "%.2f", (y > 0 ? x / y : 0) }')")
  done
  rm -f "$record"
}
