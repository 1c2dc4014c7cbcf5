#!/usr/bin/env bash
# Takes screenshots of Orvex on a virtual screen (Xvfb): the main window as it
# opens (its "Graph" page), then each of its pages "Axis", "Curve" and "Data"
# chosen by clicking the first tab and stepping right, then every demonstration
# stepped through with the graph popup's arrows, then the Edit menu open, then the About dialog opened
# through the Help menu as a user would.
# Not part of the test run.
#
# Usage: scripts/screenshot.sh [folder]   (default /tmp/orvex-shots)
#        scripts/screenshot.sh --readme   the one picture README.md shows,
#          docs/orvex.png: the main window as it opens, cut to the window and
#          reduced to 256 colours (ImageMagick).
# Uses build/release/app/orvex when built, else build/test/app/orvex, else
# builds the Release program first. ORVEX_BIN names another executable;
# ORVEX_GRAB another command that writes the screen to the PNG file it is given.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--readme" ]; then
  picture=docs/orvex.png
  out=$(mktemp -d)
  . scripts/xvfb-env.sh
  trap 'rm -rf "$session" "$out"' EXIT
  need convert imagemagick
  { session_start; cat <<SESSION; } > "$session/session.sh"
shot "$out/screen.png"
eval \$(xdotool getwindowgeometry --shell "\$window")
echo "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" > "$out/window"
kill \$pid
SESSION
  chmod +x "$session/session.sh"
  xvfb-run -a -s "-screen 0 1280x900x24" "$session/session.sh" >/dev/null
  mkdir -p "$(dirname "$picture")"
  convert "$out/screen.png" -crop "$(cat "$out/window")" +repage -strip +dither -colors 256 \
    -define png:compression-level=9 "$picture"
  echo "$picture"
  exit 0
fi

out=${1:-/tmp/orvex-shots}
. scripts/xvfb-env.sh
{ session_start; cat <<SESSION; } > "$session/session.sh"
shot "$out/main-window.png"
eval \$(xdotool getwindowgeometry --shell "\$window")
# The tab row lies 430 pixels below the menu bar; the first tab starts at the left.
bar=\$(( HEIGHT - 650 ))
xdotool mousemove \$((X + 24)) \$((Y + bar + 441)) click 1
shot "$out/page-graph.png"
for page in axis curve data; do
  xdotool key Right
  shot "$out/page-\$page.png"
done
# Back on the Graph page, every demonstration in turn through the popup's down
# arrow (window 291, 501), as a user steps through them: demo-01.png … demo-15.png.
eval \$(xdotool getwindowgeometry --shell "\$window")
xdotool mousemove \$((X + 24)) \$((Y + bar + 441)) click 1
for n in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15; do
  xdotool mousemove \$((X + 291)) \$((Y + bar + 501)) click 1
  shot "$out/demo-\$n.png"
done
# Open the first menu of the bar and step right onto the Edit menu: menu-edit.png.
eval \$(xdotool getwindowgeometry --shell "\$window")
xdotool mousemove \$((X + 18)) \$((Y + 10)) click 1
sleep 0.5
xdotool key Right
sleep 0.5
shot "$out/menu-edit.png"
xdotool key Escape
sleep 0.3
# Open the first menu of the bar, step left onto the last one (Help), choose its first item.
xdotool mousemove \$((X + 18)) \$((Y + 10)) click 1
sleep 0.5
xdotool key Left
sleep 0.5
xdotool key Down Return
dialog=\$(timeout 10 xdotool search --sync --name '^Brenlow\$' | head -n 1)
[ -n "\$dialog" ] || { kill \$pid; echo "screenshot.sh: the About dialog did not appear" >&2; exit 3; }
shot "$out/about-dialog.png"
kill \$pid
SESSION
chmod +x "$session/session.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$session/session.sh"
