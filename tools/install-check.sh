#!/usr/bin/env bash
# Checks the installed program, after tools/test.sh has built build/: installs
# it, stripped, into a temporary prefix and, with the build's programs and data
# moved out of reach and a broken RozeRiri.xml in the current folder, runs the installed
# tessaly-cli and starts the installed tessaly on copies of corpus files (in
# English and in German); then
# validates the desktop entry and the AppStream file, renders the manual
# pages, checks that they and the bash completion know every verb and option
# of the command line's help, and builds the Debian package and checks its
# file list.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh build test package
root=$PWD
work=$(mktemp -d)
hidden=$root/build/bin.out-of-reach
cleanup() {
  if [ -d "$hidden" ]; then mv "$hidden" "$root/build/bin"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install-check: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install build --prefix "$prefix" --strip >/dev/null
for program in "$prefix"/bin/*; do
  if readelf -S "$program" | grep -qE '\.(symtab|debug_info)'; then fail "--strip left symbols in $program"; fi
done
cli=$prefix/bin/tessaly-cli
static_cli=false
grep -qx 'TESSALY_STATIC_CLI:BOOL=ON' build/CMakeCache.txt && static_cli=true
xslt=$(sed -n 's/^LIBXSLT_LIBRARY:[A-Z]*=//p' build/CMakeCache.txt)
gui=$prefix/bin/tessaly

# --- the installed programs find their data under share/tessaly ---
mv "$root/build/bin" "$hidden"
photos=$work/photos
mkdir "$photos"
cp tests/corpus/Canon_40D.jpg tests/corpus/Nikon_D70.jpg "$photos/"
echo "<not the definitions" >"$photos/RozeRiri.xml"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
(
  cd "$photos"
  "$cli" xml Canon_40D.jpg >"$work/before.xml"
  grep -q '^<JPEG' "$work/before.xml" || fail "tessaly-cli xml wrote no document"
  "$cli" set --path "/JPEG/Exif/IFD[@id='9C9B']" --value "Installed title" Canon_40D.jpg ||
    fail "the installed tessaly-cli set failed"
  "$cli" xml Canon_40D.jpg >"$work/after.xml"
  grep -q '>Installed title</IFD>' "$work/after.xml" || fail "tessaly-cli set did not set the title"
  [ "$(exiftool -s3 -XPTitle Canon_40D.jpg)" = "Installed title" ] || fail "exiftool reads another title"
  # Under a German locale the command line speaks German: its catalogue is found in share/locale.
  mkdir -p "$work/locales"
  localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1 || [ -d "$work/locales/de_DE.UTF-8" ] ||
    fail "localedef cannot make the locale de_DE.UTF-8"
  [[ $(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$work/locales" LANG=de_DE.UTF-8 "$cli" show --help) == Aufruf:* ]] ||
    fail "the installed tessaly-cli does not speak German"
  # The stylesheet engine and the regular-expression engine are loaded when a
  # job first needs them: a report and a word search show they are found.
  "$cli" report --xsl "$prefix/share/tessaly/reports/PhotoTable.xsl" --out "$work/report.html" Canon_40D.jpg ||
    fail "the installed tessaly-cli report failed"
  grep -q 'Canon' "$work/report.html" || fail "the installed report does not name the camera"
  [ "$("$cli" find --words 'nik.n' .)" = "$photos/Nikon_D70.jpg" ] || fail "the installed tessaly-cli find --words"
  # A command line with libxml2 built in keeps the libxml2 symbols libxslt binds to through the strip.
  if $static_cli; then
    "$root/tests/tools/cli_link.sh" "$cli" "$xslt" "$prefix/share/tessaly/reports/PhotoTable.xsl" Canon_40D.jpg ||
      fail "the installed tessaly-cli does not give libxslt its libxml2"
  fi
  [[ $("$gui" --version) =~ ^tessaly\ [0-9.]+$ ]] || fail "tessaly --version"

  # The windows on the screen once the desktop program, started with two
  # files (and the environment given), shows a window whose title holds the words.
  started_windows() {
    local words=$1
    shift
    xvfb-run -a sh -c 'env $2 "$0" Canon_40D.jpg Nikon_D70.jpg 2>/dev/null & pid=$!
      for i in $(seq 60); do
        xwininfo -root -tree | grep -q "$1" && break
        sleep 0.5
      done
      sleep 1; xwininfo -root -tree; kill $pid' "$gui" "$words" "$*"
  }
  # Its main window comes up and no message box (a definitions file or
  # keyword list not found) stands beside it.
  windows=$(started_windows "Tessaly File Properties")
  grep -q 'Tessaly File Properties": ("tessaly"' <<<"$windows" || fail "the installed tessaly shows no main window"
  if grep -q '"Tessaly": ("tessaly"' <<<"$windows"; then fail "the installed tessaly shows a message at start-up"; fi
  # Under a German locale it speaks German: the translations are found in share/tessaly.
  windows=$(started_windows "Dateieigenschaften" LANG=de_DE.UTF-8 LANGUAGE=de)
  grep -q 'Dateieigenschaften": ("tessaly"' <<<"$windows" || fail "the installed tessaly does not speak German"
  if grep -q '"Tessaly": ("tessaly"' <<<"$windows"; then fail "the installed tessaly shows a message in German"; fi
)
mv "$hidden" "$root/build/bin"

# --- desktop entry and AppStream data ---
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

# --- manual pages: they render without warnings and know every verb and option ---
render() {
  local text
  text=$(MANWIDTH=80 man --warnings -l "$1" 2>"$work/man-warnings") || fail "man cannot render $1"
  [ ! -s "$work/man-warnings" ] || fail "$1: $(cat "$work/man-warnings")"
  printf '%s\n' "$text"
}
render "$prefix/share/man/man1/tessaly.1" >"$work/tessaly.txt"
render "$prefix/share/man/man1/tessaly-cli.1" >"$work/tessaly-cli.txt"
for option in $("$gui" --help | grep -o -- '--\?[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" "$work/tessaly.txt" || fail "tessaly.1 does not mention $option"
done

# The completion, run as bash runs it for "tessaly-cli WORDS... CURRENT".
complete_words() {
  bash -c 'source /usr/share/bash-completion/bash_completion; source "$0"
    COMP_WORDS=(tessaly-cli "$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}; _tessaly_cli tessaly-cli
    printf "%s\n" "${COMPREPLY[@]}"' "$prefix/share/bash-completion/completions/tessaly-cli" "$@"
}
# The command line's own words in English, whatever the language of the one who runs this.
export LANGUAGE= LC_ALL=C.UTF-8
verbs=$("$cli" --help | sed -n '/^Verbs:/,/^$/p' | awk 'NF > 1 { print $1 }')
[ -n "$verbs" ] || fail "tessaly-cli --help lists no verbs"
offered_verbs=$(complete_words "")
for verb in $verbs; do
  grep -Eq "^ {7}$verb( |$)" "$work/tessaly-cli.txt" || fail "tessaly-cli.1 has no entry for the verb $verb"
  grep -qx "$verb" <<<"$offered_verbs" || fail "the completion does not offer the verb $verb"
  offered=$(complete_words "$verb" -)
  for option in $("$cli" "$verb" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -q -- "$option" "$work/tessaly-cli.txt" || fail "tessaly-cli.1 does not mention $option of $verb"
    grep -qx -- "$option" <<<"$offered" || fail "the completion does not offer $option after $verb"
  done
done

# --- the Debian package ---
deb=$(tools/package.sh build)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in usr/bin/tessaly usr/bin/tessaly-cli usr/share/tessaly/RozeRiri.xml usr/share/tessaly/keywords.txt \
  usr/share/tessaly/help/index.html usr/share/tessaly/reports/PhotoTable.xsl usr/share/tessaly/samples/sunset.jpg \
  usr/share/tessaly/translations/tessaly_de.qm usr/share/tessaly/RozeRiri.de.xml usr/share/locale/de/LC_MESSAGES/tessaly-cli.mo \
  usr/share/applications/org.korvane.Tessaly.desktop usr/share/metainfo/org.korvane.Tessaly.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.korvane.Tessaly.svg usr/share/icons/hicolor/48x48/apps/org.korvane.Tessaly.png \
  usr/share/man/man1/tessaly.1.gz usr/share/man/man1/tessaly-cli.1.gz usr/share/bash-completion/completions/tessaly-cli \
  usr/share/doc/tessaly/copyright usr/share/doc/tessaly/changelog.gz; do
  grep -qx "\./$path" <<<"$contents" || fail "the package lacks /$path"
done
if grep -v '^\./$' <<<"$contents" | grep -qv '^\./usr/'; then fail "the package puts files outside /usr"; fi
if $static_cli; then
  dpkg-deb -x "$deb" "$work/deb"
  tests/tools/cli_link.sh "$work/deb/usr/bin/tessaly-cli" "$xslt" "$work/deb/usr/share/tessaly/reports/PhotoTable.xsl" \
    tests/corpus/Canon_40D.jpg || fail "the packaged tessaly-cli does not give libxslt its libxml2"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libxslt1.1 libpcre2-8-0; do
  [[ $depends == *"$package "* ]] || fail "the package does not depend on $package"
done
echo "install-check: the installed tree, its desktop files, manual pages, completion and package are fine"
