#!/usr/bin/env bash
# Configures (once) and builds Tessaly in build/.
#   tools/build.sh          the programs and their data (what tools/run.sh needs)
#   tools/build.sh tests    the tests as well (what tools/test.sh needs)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
[ "${1:-}" = tests ] && tests=ON
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_WERROR=ON -DTESSALY_TESTS=$tests
elif [ $tests = ON ] && ! grep -qx 'TESSALY_TESTS:BOOL=ON' build/CMakeCache.txt; then
  cmake -S . -B build -DTESSALY_TESTS=ON
fi
cmake --build build --parallel "$(nproc)"
