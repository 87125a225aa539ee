#!/usr/bin/env bash
# Builds the Debian package tessaly_VERSION_ARCH.deb in dist-deb/: the programs
# and their data installed under /usr, stripped, with the run-time
# dependencies computed from the binaries (dpkg-shlibdeps), and checked with
# lintian. Install it with `apt install ./dist-deb/tessaly_*.deb`.
#
# tools/package.sh [BUILD_DIR]: packages an existing build folder (CI passes
# build/); without one it configures and builds its own in build-deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh build package
root=$PWD
build=${1:-}
if [ -z "$build" ]; then
  build=build-deb
  if [ ! -f "$build/build.ninja" ]; then
    # Built as Debian builds its packages: the distribution's optimisation and
    # hardening flags alone (build type None), warnings not made errors.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DTESSALY_BENCH=OFF
  fi
  cmake --build "$build" --parallel "$(nproc)" --target tessaly tessaly-cli
fi
[ -x "$build/bin/tessaly" ] && [ -x "$build/bin/tessaly-cli" ] || {
  echo "package: $build holds no built tessaly and tessaly-cli" >&2
  exit 1
}

version=$(sed -n 's/^project(Tessaly VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
maintainer=${DEB_MAINTAINER:-"Tessaly developers <tessaly@korvane.org>"}
out=$root/dist-deb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/tessaly

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

# What Debian asks of a binary package: stripped programs, compressed manual
# pages, the copyright and changelog files, no group-writable files.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage"/usr/bin/*
gzip -9n "$stage"/usr/share/man/man1/*.1
doc=$stage/usr/share/doc/tessaly
install -d "$doc"
install -m 644 dist/debian/copyright "$doc/copyright"
sed "s/@VERSION@/$version/" dist/debian/changelog | gzip -9n >"$doc/changelog.gz"
# Libraries built into a program: their copyright files go beside ours, their
# source packages into Static-Built-Using (so that a security update of one
# shows which packages to rebuild), and lintian is told they are meant.
[ -f "$build/built-in-libraries.txt" ] || {
  echo "package: $build holds no built-in-libraries.txt" >&2
  exit 1
}
built_using=
while read -r archive; do
  [ -n "$archive" ] || continue
  holder=$(dpkg -S "$archive" | sed -n '1s/:.*//p')
  [ -n "$holder" ] || {
    echo "package: no installed package holds $archive" >&2
    exit 1
  }
  source=$(dpkg-query -W -f='${source:Package}' "$holder")
  case ", $built_using, " in *", $source (="*) continue ;; esac
  built_using="${built_using:+$built_using, }$source (= $(dpkg-query -W -f='${source:Version}' "$holder"))"
  install -d "$doc/built-in"
  install -m 644 "/usr/share/doc/$holder/copyright" "$doc/built-in/$source.copyright"
done <"$build/built-in-libraries.txt"
if [ -n "$built_using" ]; then
  printf '\nFiles: usr/bin/tessaly-cli\nComment: tessaly-cli has these libraries built in; their copyright files are\n in /usr/share/doc/tessaly/built-in/: %s.\n' \
    "$(sed 's/ (= [^)]*)//g' <<<"$built_using")" >>"$doc/copyright"
  install -D -m 644 dist/debian/lintian-overrides "$stage/usr/share/lintian/overrides/tessaly"
fi
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage"/usr/bin/*

# dpkg-shlibdeps reads the package names from a debian/control beside it.
mkdir -p "$work/debian"
printf 'Source: tessaly\n\nPackage: tessaly\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O -e"$stage/usr/bin/tessaly" -e"$stage/usr/bin/tessaly-cli" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
# The libraries the programs load when a job first needs them (libxslt, PCRE2)
# are no entry of theirs that dpkg-shlibdeps sees: their packages come from the
# shlibs files of the packages installed here ("libxslt 1 libxslt1.1 (>= 1.1.26)").
[ -f "$build/loaded-libraries.txt" ] || {
  echo "package: $build holds no loaded-libraries.txt" >&2
  exit 1
}
while read -r soname; do
  [ -n "$soname" ] || continue
  library=${soname%%.so.*} soversion=${soname#*.so.}
  dependency=$(awk -v n="$library" -v v="$soversion" '$1 == n && $2 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print; exit }' \
    /var/lib/dpkg/info/*.shlibs)
  [ -n "$dependency" ] || {
    echo "package: no installed package says it holds $soname" >&2
    exit 1
  }
  depends="$depends, $dependency"
done <"$build/loaded-libraries.txt"

install -d "$stage/DEBIAN"
(cd "$stage" && find usr -type f -exec md5sum {} + | sort -k2) >"$stage/DEBIAN/md5sums"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@DEPENDS@/$depends/" \
  -e "s/@MAINTAINER@/$maintainer/" -e "s/@SIZE@/$(du -sk --exclude=DEBIAN "$stage" | cut -f1)/" \
  dist/debian/control >"$stage/DEBIAN/control"
if [ -n "$built_using" ]; then
  sed -i "/^Depends:/a Static-Built-Using: $built_using" "$stage/DEBIAN/control"
fi

mkdir -p "$out"
deb=$out/tessaly_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >&2
fi
