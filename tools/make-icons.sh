#!/bin/sh
# Renders the program's icon, dist/icons/org.korvane.Tessaly.svg, into the PNG
# sizes beside it (for desktops and menus that do not draw SVG). Run after
# changing the drawing; needs rsvg-convert (Debian's librsvg2-bin).
set -eu
icons=$(cd "$(dirname "$0")/../dist/icons" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/org.korvane.Tessaly.svg" -o "$icons/org.korvane.Tessaly-$size.png"
done
