#!/usr/bin/env bash
# tessaly-cli carries libxml2 and the C++ runtime inside, and the libxslt it
# loads for a report works on that same libxml2: every libxml2 symbol libxslt
# imports is exported by the program, and a report never loads the shared
# libxml2, nor binds anything to it.
#   cli_link.sh TESSALY_CLI LIBXSLT_SO STYLESHEET PHOTO
set -euo pipefail
cli=$1 xslt=$2 sheet=$3 photo=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "cli link: $*" >&2
  exit 1
}

needed=$(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for library in libxml2 libicu liblzma libz libstdc++ libgcc_s; do
  if grep -q "^$library" <<<"$needed"; then fail "tessaly-cli still loads $library at start: $(tr '\n' ' ' <<<"$needed")"; fi
done

# What libxslt takes from libxml2, against what the program exports.
nm -D --undefined-only "$xslt" | sed -n 's/^ *U \([A-Za-z_0-9]*\)@LIBXML2_2\..*/\1/p' | sort -u >"$work/imported"
[ -s "$work/imported" ] || fail "$xslt imports nothing from libxml2"
nm -D --defined-only "$cli" | awk '{ sub(/@.*/, "", $3); print $3 }' | sort -u >"$work/exported"
missing=$(comm -23 "$work/imported" "$work/exported")
[ -z "$missing" ] || fail "libxslt would take these from the shared libxml2: $(tr '\n' ' ' <<<"$missing")"

# The loader's own account of a report: libxslt's libxml2 calls and variables
# go to the program, which answers for libxml2.so.2 itself.
cp "$photo" "$work/photo.jpg"
LD_DEBUG=bindings,files LD_DEBUG_OUTPUT=$work/bindings "$cli" report --xsl "$sheet" --out "$work/report.html" "$work/photo.jpg" ||
  fail "the report failed"
grep -q Canon "$work/report.html" || fail "the report does not name the camera"
cat "$work"/bindings.* >"$work/all"
grep -q "libxslt.so.*to $cli \[0\]: normal symbol \`xmlFree'" "$work/all" ||
  fail "libxslt's xmlFree is not the program's"
if grep -E " to [^ ]*libxml2\.so|file=[^ ]*libxml2\.so" "$work/all" >"$work/shared"; then
  fail "the shared libxml2 was loaded or bound to: $(head -3 "$work/shared")"
fi
