#!/bin/sh
# Makes the small sample pictures in samples/: drawn with ImageMagick, given a
# few Exif properties with exiftool, so a first-time user has files to open.
# Run from anywhere; rewrites the files in place.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/samples"
mkdir -p "$out"

make() {
  name=$1; size=$2; shift 2
  convert -size "$size" "$@" -strip -quality 85 "$out/$name"
}

make sunset.jpg 480x320 gradient:'#ff9933-#331a66' \
  -fill '#ffdd55' -draw 'circle 240,250 240,200' \
  -fill '#1a1033' -draw 'rectangle 0,270 480,320'
make harbour.jpg 480x320 gradient:'#a0d8ff-#1e5a8c' \
  -fill '#f4f0e6' -draw 'polygon 120,230 200,120 200,230' \
  -fill '#6b3b1f' -draw 'rectangle 100,230 260,250'
make meadow.jpg 320x480 gradient:'#cfe9ff-#4f9a3a' \
  -fill '#fff27a' -draw 'circle 90,360 90,350' -draw 'circle 200,400 200,390'

exiftool -q -overwrite_original -m \
  -Make='Tessaly samples' -Model='ImageMagick drawing' -Artist='Tessaly' \
  -Copyright='Free to use' -DateTimeOriginal='2026:06:21 21:14:00' \
  -ImageDescription='Sun going down over the water' \
  -XPTitle='Sunset' -XPSubject='Evening sky' -XPKeywords='sunset;sea;evening' \
  -XPComment='Drawn for the Tessaly samples.' \
  "$out/sunset.jpg"
exiftool -q -overwrite_original -m \
  -Make='Tessaly samples' -Model='ImageMagick drawing' -Artist='Tessaly' \
  -DateTimeOriginal='2026:07:02 09:30:00' -ExposureTime=1/250 -FNumber=8 -ISO=100 \
  -XPTitle='Harbour' -XPKeywords='boat;harbour' \
  "$out/harbour.jpg"
exiftool -q -overwrite_original -m \
  -Make='Tessaly samples' -Model='ImageMagick drawing' \
  -DateTimeOriginal='2026:05:12 15:45:00' -UserComment='Flowers in the grass' \
  -XPSubject='Meadow in spring' \
  "$out/meadow.jpg"
