#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the sample pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh
tools/build.sh
if [ -x build/bin/tessaly ]; then
  cd build/bin && exec ./tessaly "$@"
fi
# Without the window yet, show the command-line companion at work.
exec build/bin/tessaly-cli xml build/bin/samples/*.jpg
