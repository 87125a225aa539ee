#!/usr/bin/env bash
# Installs what is missing for building and testing, builds the programs and
# their tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh build test
tools/build.sh tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
