#!/usr/bin/env bash
# Works the real Orvex window on a virtual screen (Xvfb) as a user would, with
# the mouse and the keyboard only (xdotool), and takes a screenshot after each
# step: "Bar Graph Grouped" chosen in the graph popup; on the Curve page its
# second curve chosen, recoloured from the swatch's red band, hidden, two points
# added and the points sorted; on the Data page that curve's first Y typed over;
# on the Axis page "Y" chosen, the "Two Decimal Figures" preset and a maximum of
# 100. Not part of the test run (the same session runs headless in the tests).
#
# Usage: scripts/session.sh [folder]   (default /tmp/orvex-session)
# Places are the window's own (its contents are 609 × 650 under the menu bar).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orvex-session}
. scripts/xvfb-env.sh
{ session_start; cat <<SESSION; } > "$session/session.sh"
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
bar=\$(( HEIGHT - 650 ))
# click X Y: a click at the window's own place (X, Y) below the menu bar.
click() { xdotool mousemove \$((X + \$1)) \$((Y + bar + \$2)) click 1; sleep 0.4; }
# page N: the page's tab clicked (0 Graph, 1 Axis, 2 Curve, 3 Data).
page() { case \$1 in 0) click 24 441;; 1) click 74 441;; 2) click 121 441;; 3) click 172 441;; esac; sleep 0.4; }
# choose X Y DOWNS: a popup opened by a click, DOWNS rows down, Return.
choose() { click \$1 \$2; sleep 0.4; i=0; while [ \$i -lt \$3 ]; do xdotool key Down; i=\$((i + 1)); done; xdotool key Return; sleep 0.8; }

# Graph page: "Sharemarket" is row 3, "Bar Graph Grouped" row 7.
choose 170 496 4
shot "$out/01-bar-graph-grouped.png"
# Curve page: the second curve, the red band clicked at column 100, Visible off,
# Add Pt twice, qSort.
page 2
choose 120 499 1
click 343 582
shot "$out/02-second-curve-recoloured.png"
click 61 578
click 283 627
click 283 627
click 188 628
shot "$out/03-hidden-added-sorted.png"
# Data page: the second curve; the first row's Y cell double-clicked, typed, Tab.
page 3
choose 120 500 1
xdotool mousemove \$((X + 460)) \$((Y + bar + 548)) click --repeat 2 --delay 80 1
sleep 0.4
xdotool key ctrl+a
xdotool type --delay 60 "30.5"
xdotool key Tab
sleep 0.6
shot "$out/04-data-y-edited.png"
# Axis page: "Y" (row 1), the fourth preset (row 3), Max typed over. A popup with
# no row chosen opens on its first row.
page 1
choose 144 515 1
choose 544 519 3
xdotool mousemove \$((X + 105)) \$((Y + bar + 568)) click --repeat 2 --delay 80 1
sleep 0.4
xdotool type --delay 60 "100"
sleep 0.6
shot "$out/05-axis-y-format-and-max.png"
kill \$pid
SESSION
chmod +x "$session/session.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$session/session.sh"
