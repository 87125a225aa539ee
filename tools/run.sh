#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program; file or folder
# names given to it are passed on (relative to the folder it was called from).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
root=$PWD
tools/packages.sh build
tools/build.sh
cd "$here"
exec "$root/build/bin/tessaly" "$@"
