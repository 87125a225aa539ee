#!/usr/bin/env bash
# Takes the screenshots in docs/ from the built program, as a user sees it: a
# real window on a virtual X screen (Xvfb), driven by xdotool, captured by
# ImageMagick's import.
#   tools/screenshots.sh [build folder, default build]
# docs/screenshot.png: the main window with a camera file from tests/corpus;
# docs/screenshot-batch.png: the batch dialog over it. With SHOT_LANGUAGE=de
# (or fr, es) and SHOT_SCALE=2 the windows speak that language at that scale
# factor, and the files are docs/screenshot-de-2x.png and
# docs/screenshot-batch-de-2x.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
language=${SHOT_LANGUAGE:-}
scale=${SHOT_SCALE:-1}
suffix=""
[ -n "$language" ] && suffix="-$language"
[ "$scale" != 1 ] && suffix="$suffix-${scale}x"
# The window titles the windows have in that language.
main_title="Tessaly File Properties" batch_title="Batch Action" batch_key=alt+b
case $language in
de) main_title="Dateieigenschaften" batch_title="Stapelverarbeitung" batch_key=alt+t ;;
fr) main_title="Propriétés des fichiers" batch_title="Traitement par lot" batch_key=alt+l ;;
es) main_title="Propiedades de archivos" batch_title="Acción por lotes" batch_key=alt+l ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the photo, so nothing in the repository can change, and settings of
# their own: the window's placement in twips (1280 x 800 pixels at Xvfb's 100 dpi).
cp "$root/tests/corpus/gps/DSCN0010.jpg" "$work/DSCN0010.jpg"
mkdir -p "$work/config/Korvane"
printf '[Lumisect]\nControlForm="0,0,18432,11520"\nKeywords="%s"\n' "$build/bin/keywords.txt" \
  >"$work/config/Korvane/Tessaly.ini"

cat >"$work/take.sh" <<SCRIPT
set -euo pipefail
export XDG_CONFIG_HOME="$work/config"
${language:+export LANG=${language}_$(echo "$language" | tr a-z A-Z).UTF-8 LANGUAGE=$language}
export QT_SCALE_FACTOR=$scale
"$build/bin/tessaly" "$work/DSCN0010.jpg" &
program=\$!
window() { # waits for the window with this title and prints its id
  for _ in \$(seq 50); do
    id=\$(xdotool search --onlyvisible --name "\$1\\\$" 2>/dev/null | head -n1 || true)
    [ -n "\$id" ] && { echo "\$id"; return; }
    sleep 0.2
  done
  echo "no window \$1" >&2; exit 1
}
main=\$(window "$main_title")
sleep 1.5  # the picture and the tree settle
# Two rows down in the tree: the camera's model.
xdotool windowactivate --sync "\$main" 2>/dev/null || xdotool windowfocus --sync "\$main"
xdotool key --window "\$main" Down Down
sleep 0.5
import -window "\$main" "$root/docs/screenshot$suffix.png"
xdotool windowactivate --sync "\$main" 2>/dev/null || xdotool windowfocus --sync "\$main"
xdotool key --window "\$main" $batch_key
batch=\$(window "$batch_title")
sleep 0.5
# A title for every listed file: the property chosen by typing its first letters, then the value.
xdotool key --window "\$batch" T i
eval "\$(xdotool getwindowgeometry --shell "\$batch")"
xdotool mousemove \$((X + WIDTH - 160 * $scale)) \$((Y + 108 * $scale)) click 1
xdotool type --delay 20 "Harbour at dawn"
# The dialog is taken with the window behind it.
sleep 0.5
eval "\$(xdotool getwindowgeometry --shell "\$main")"
import -window root -crop "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" +repage "$root/docs/screenshot-batch$suffix.png"
kill \$program
SCRIPT
xvfb-run -a -s "-screen 0 $((1280 * scale))x$((800 * scale))x24 -dpi 100" bash "$work/take.sh"
echo "docs/screenshot$suffix.png docs/screenshot-batch$suffix.png"
