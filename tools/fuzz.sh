#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for
# ${FUZZ_SECONDS:-60} seconds, seeded with the sample corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh build test
seconds=${FUZZ_SECONDS:-60}
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSALY_ENGINE_ONLY=ON -DTESSALY_FUZZ=ON -DTESSALY_BENCH=OFF
fi
cmake --build build-fuzz --parallel "$(nproc)"
shopt -s nullglob
for target in build-fuzz/bin/fuzz_*; do
  seeds=$(mktemp -d)
  find tests/corpus -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) -exec cp {} "$seeds/" \;
  echo "fuzzing $(basename "$target") for ${seconds}s"
  # Keep the log short: the fuzzer's progress lines are of no use afterwards.
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 "$seeds" 2>&1 | tail -n 25
  rm -rf "$seeds"
done
