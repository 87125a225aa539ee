#!/usr/bin/env bash
# Builds the engine and its tests with the address and undefined-behaviour
# sanitizers in build-asan/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSALY_WERROR=ON \
    -DTESSALY_ENGINE_ONLY=ON -DTESSALY_SANITIZE=ON -DTESSALY_BENCH=OFF
fi
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
