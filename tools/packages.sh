#!/usr/bin/env bash
# Installs the Debian packages Tessaly needs to build, run and test, once:
# when every package is already there it does nothing.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  libxml2-dev libxslt1-dev libpcre2-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libimage-exiftool-perl exiv2 jpeginfo imagemagick xvfb xauth
  x11-utils           # xwininfo: the install check sees the installed program's windows
  desktop-file-utils  # desktop-file-validate for the desktop entry
  appstream           # appstreamcli validate for the AppStream file
  man-db              # man -l renders the manual pages in the install check
  bash-completion     # the completion's helpers, for the install check
  dpkg-dev            # dpkg-shlibdeps: the package's run-time dependencies
  lintian             # checks the Debian package
  librsvg2-bin        # rsvg-convert: tools/make-icons.sh renders the icon's PNG sizes
  libexempi-dev       # XMP packets read and rewritten by Adobe's XMP toolkit
  nettle-dev          # the MD5 digest Photoshop keeps of an IPTC record
  python3  # the command line's JSON checked by Python's JSON parser
  time     # /usr/bin/time: peak memory and CPU time in the bench/ scripts
  xdotool  # drives the real window for the screenshots in docs/ (tools/screenshots.sh)
)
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
