#!/usr/bin/env bash
# Builds the engine and its tests with the address and undefined-behaviour
# sanitizers in build-asan/, and with the thread sanitizer in build-tsan/
# (the batch and the rewrite verb work on several files at once), and runs
# them.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh build test
configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSALY_WERROR=ON \
      -DTESSALY_ENGINE_ONLY=ON -DTESSALY_BENCH=OFF "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
configure build-asan -DTESSALY_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
configure build-tsan -DTESSALY_TSAN=ON
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure --parallel "$(nproc)"
