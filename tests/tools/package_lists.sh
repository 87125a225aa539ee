#!/usr/bin/env bash
# The set-up scripts ask tools/packages.sh only for their own job's packages:
# tools/run.sh (build and start) gets neither the test nor the packaging tools,
# tools/test.sh gets the test libraries. Each script runs in a copy of the
# tree whose packages.sh, build.sh, ctest and program only record their call.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package lists: $*" >&2
  exit 1
}
lists=$source/tools/packages.sh

# No package is in two lists, so a job's list says all it installs.
duplicates=$("$lists" --list build test package | sort | uniq -d)
[ -z "$duplicates" ] || fail "in more than one list: $duplicates"

mkdir -p "$work/tree/tools" "$work/tree/build/bin" "$work/path"
cp "$source/tools/run.sh" "$source/tools/test.sh" "$work/tree/tools/"
for fake in tools/packages.sh tools/build.sh build/bin/tessaly; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$fake" "$work/calls" >"$work/tree/$fake"
  chmod +x "$work/tree/$fake"
done
printf '#!/bin/sh\n' >"$work/path/ctest" && chmod +x "$work/path/ctest"

jobs_of() { # the jobs SCRIPT asks packages.sh for, one a line
  : >"$work/calls"
  PATH=$work/path:$PATH "$work/tree/tools/$1" >/dev/null
  grep -q '^tools/packages.sh' "$work/calls" || fail "$1 installs no packages"
  sed -n 's|^tools/packages.sh ||p' "$work/calls" | tr ' ' '\n' | sed '/^$/d' | sort -u
}

run_jobs=$(jobs_of run.sh)
[ "$run_jobs" = build ] || fail "tools/run.sh asks for the jobs: $run_jobs"
run_packages=$("$lists" --list $run_jobs)
# Tools only a test, a benchmark, a screenshot or the package checks use.
for tool in libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev libimage-exiftool-perl \
  exiv2 jpeginfo imagemagick xvfb xdotool locales lintian dpkg-dev appstream desktop-file-utils man-db; do
  if grep -qx -- "$tool" <<<"$run_packages"; then fail "tools/run.sh installs $tool"; fi
done

test_packages=$("$lists" --list $(jobs_of test.sh))
for needed in libgtest-dev libimage-exiftool-perl exiv2 qt6-base-dev; do
  grep -qx -- "$needed" <<<"$test_packages" || fail "tools/test.sh does not install $needed"
done
grep -qx 'tools/build.sh tests' "$work/calls" || fail "tools/test.sh does not build the tests"
