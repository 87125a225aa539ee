#!/usr/bin/env bash
# Installs the Debian packages of the jobs named, once: when every package is
# already there it does nothing.
#   tools/packages.sh [build] [test] [package]
#   tools/packages.sh --list JOB...   prints the packages of the jobs, one a line
# build:   what building and running the programs needs (tools/run.sh)
# test:    the test libraries, the peer tools the tests compare with, the
#          sanitizer and fuzzer runtimes, the virtual screen (tools/test.sh)
# package: the desktop-file, AppStream, manual-page and Debian package checks
#          (tools/package.sh, tools/install-check.sh)
# Without a job it installs the build list alone.
set -euo pipefail

build=(
  g++ cmake ninja-build pkg-config
  libxml2-dev libxslt1-dev libpcre2-dev
  libicu-dev liblzma-dev zlib1g-dev  # static archives of what libxml2 links: tessaly-cli has them built in
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6svg6          # Qt's SVG icon engine: the icon stays sharp on a HiDPI screen
  qt6-tools-dev qt6-l10n-tools  # Qt Linguist's CMake functions and lrelease: the windows' translations
  qt6-translations-l10n         # Qt's own translations of its standard dialogs
  gettext             # msgfmt: the command line's translations
  libcli11-dev        # CLI11: the command line's arguments
  nlohmann-json3-dev  # nlohmann-json: the command line's JSON
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer) and their sanitizers
  libimage-exiftool-perl exiv2 jpeginfo imagemagick
  xvfb xauth          # a virtual screen for the install check and the screenshots
  x11-utils           # xwininfo: the install check sees the installed program's windows
  xdotool             # drives the real window for the screenshots in docs/ (tools/screenshots.sh)
  locales             # localedef: the tests run the command line in German
  python3             # the command line's JSON checked by Python's JSON parser
  time                # /usr/bin/time: peak memory and CPU time in the bench/ scripts
)
package=(
  desktop-file-utils  # desktop-file-validate for the desktop entry
  appstream           # appstreamcli validate for the AppStream file
  man-db              # man -l renders the manual pages in the install check
  bash-completion     # the completion's helpers, for the install check
  dpkg-dev            # dpkg-shlibdeps: the package's run-time dependencies
  lintian             # checks the Debian package
  librsvg2-bin        # rsvg-convert: tools/make-icons.sh renders the icon's PNG sizes
)

list=false
if [ "${1:-}" = "--list" ]; then
  list=true
  shift
fi
[ $# -gt 0 ] || set -- build
packages=()
for job in "$@"; do
  case $job in
  build) packages+=("${build[@]}") ;;
  test) packages+=("${test[@]}") ;;
  package) packages+=("${package[@]}") ;;
  *)
    echo "packages: no job $job (build, test or package)" >&2
    exit 2
    ;;
  esac
done
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
