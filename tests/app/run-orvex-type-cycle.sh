#!/bin/sh
# The curve's type cycled through the column types and back on the real program's
# window, on a real X server (Xvfb), as a user does it: "Simple" chosen in the
# Graph page's popup, the Curve page opened, "Untitled Curve" chosen in its popup
# and "square" in its "Node:" popup (the markers a change of type makes, so that
# before and after can be compared), then in its "Type:" popup "Column",
# "Horizontal Column", "Cartesian", and again "Column", "Cartesian", each popup
# opened with a click and its row chosen with the keys. The black pixels of the
# chart (the markers, the axes and their texts) are counted on screenshots before
# the cycles and after each: they must come back within 1 % of the count before
# (the same markers in the same places give the same count; a marker left with a
# bar's size covers thousands more). The column drawing in between must cover
# more black than the markers (the steps reached the curve). The program writes
# no message to its log (CI is set, so a message goes there rather than into a
# box) and ends on Ctrl+Q with status 0 and no sanitizer report.
# Usage: run-orvex-type-cycle.sh <orvex executable> <scratch folder>
# Needs xvfb-run, xdotool and ImageMagick (import to grab, convert to count pixels).
set -u
program=$1
scratch=$2
. "$(dirname "$0")/orvex-session.sh"
rm -f "$scratch"/*.png
{ session_start; session_helpers; cat <<SESSION; } > "$scratch/session.sh"
# The chart is the control at (13, 13), 583 × 365; the tab row lies at 441;
# the Graph page's popup at (76, 486), 197 × 20; on the Curve page the curve
# popup at (52, 489), the "Type:" popup at (52, 514) and the "Node:" popup at
# (248, 489), each 138 × 20.
# Pixels of the markers' colour (black) on the chart, in a fresh screenshot.
black() { chart_count \$1 -fill white +opaque black -fill black -opaque black -format '%[fx:round((1-mean)*w*h)]'; }

# Graph page: "Simple", the popup's first row. Curve page: "Untitled Curve", its
# only curve, and the node shape "square", the first row.
click 24 441
choose 174 496 Home
click 121 441
choose 121 499 Home
choose 317 499 Home
before=\$(black before)
echo "black pixels before: \$before"
[ "\$before" -gt 100 ] || fail "nothing black on the chart: the steps went wrong"
# "Type:" rows: Cartesian, Pie, Column, Horizontal Column, Polar Graph. The popup
# shows no row after the curve is chosen, and Home finds the first.
choose 121 524 Home Down Down
columns=\$(black column)
echo "black pixels as columns: \$columns"
[ "\$columns" -gt \$(( before * 2 )) ] || fail "no columns drawn: the steps went wrong"
choose 121 524 Down
choose 121 524 Home
after=\$(black after-both)
echo "black pixels after Column, Horizontal Column, Cartesian: \$after"
same \$before \$after || fail "the markers did not come back"
choose 121 524 Home Down Down
choose 121 524 Home
after=\$(black after-column)
echo "black pixels after Column, Cartesian: \$after"
same \$before \$after || fail "the markers did not come back"
SESSION
session_quit >> "$scratch/session.sh"
CI=1
export CI
# run_session exits unless the program ended with status 0 and no sanitizer report.
run_session -s "-screen 0 1280x900x24"
log_quiet || { echo "a message in the program's log"; exit 13; }
