#!/usr/bin/env bash
# Takes screenshots of the "Simple" demonstration's curve taken through the
# column types and back on a virtual screen (Xvfb), as a user does it: "Simple"
# chosen in the Graph page's popup, the Curve page opened and "Untitled Curve"
# chosen, then in the "Type:" popup "Column", "Horizontal Column", "Cartesian",
# and again "Column", "Cartesian", each popup opened with a click and its row
# chosen with the keys. The window alone, after each step: type-1-before.png,
# type-2-column.png, type-3-horizontal-column.png, type-4-cartesian.png,
# type-5-column.png, type-6-cartesian.png. Then "Radar Graph" chosen, its curve
# "Attack aircraft" on the Curve page, and its type taken through every row of
# the "Type:" popup and back to "Polar Graph", then through "Cartesian" alone and
# back: radar-1-before.png, radar-2-cartesian.png, radar-3-pie.png,
# radar-4-column.png, radar-5-horizontal-column.png, radar-6-polar-graph.png,
# radar-7-cartesian.png, radar-8-polar-graph.png. Not part of the test run
# (tests/app/run-orvex-type-cycle.sh and run-orvex-radar-type-cycle.sh check the
# same on the test build).
#
# Usage: scripts/type-cycle-screenshot.sh [folder]   (default /tmp/orvex-shots)
# ORVEX_BIN and ORVEX_GRAB as for scripts/screenshot.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orvex-shots}
. scripts/xvfb-env.sh
need convert imagemagick
{ session_start; cat <<SESSION; } > "$session/session.sh"
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
echo "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" > "$session/window"
# The window's contents are 609 × 650 below the menu bar; the tab row lies at
# 441, the Graph page's popup at (76, 486); on the Curve page the curve popup at
# (52, 489) and the "Type:" popup at (52, 514).
bar=\$(( HEIGHT - 650 ))
click() { xdotool mousemove \$(( X + \$1 )) \$(( Y + bar + \$2 )) click 1; sleep 0.3; }
choose() { x=\$1; y=\$2; shift 2; click \$x \$y; xdotool key "\$@" Return; }
click 24 441
choose 174 496 Home
click 121 441
choose 121 499 Home
shot "$session/type-1-before.png"
# "Type:" rows: Cartesian, Pie, Column, Horizontal Column, Polar Graph.
choose 121 524 Home Down Down
shot "$session/type-2-column.png"
choose 121 524 Down
shot "$session/type-3-horizontal-column.png"
choose 121 524 Home
shot "$session/type-4-cartesian.png"
choose 121 524 Home Down Down
shot "$session/type-5-column.png"
choose 121 524 Home
shot "$session/type-6-cartesian.png"
# Graph page: "Radar Graph", the popup's 13th row; Curve page: its only curve.
click 24 441
choose 174 496 Home Down Down Down Down Down Down Down Down Down Down Down Down
click 121 441
choose 121 499 Home
shot "$session/radar-1-before.png"
choose 121 524 Home
shot "$session/radar-2-cartesian.png"
choose 121 524 Home Down
shot "$session/radar-3-pie.png"
choose 121 524 Home Down Down
shot "$session/radar-4-column.png"
choose 121 524 Home Down Down Down
shot "$session/radar-5-horizontal-column.png"
choose 121 524 Home Down Down Down Down
shot "$session/radar-6-polar-graph.png"
choose 121 524 Home
shot "$session/radar-7-cartesian.png"
choose 121 524 Home Down Down Down Down
shot "$session/radar-8-polar-graph.png"
kill \$pid
SESSION
chmod +x "$session/session.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$session/session.sh" >/dev/null
for screen in "$session"/type-*.png "$session"/radar-*.png; do
  convert "$screen" -crop "$(cat "$session/window")" +repage "$out/${screen##*/}"
  echo "$out/${screen##*/}"
done
