#!/bin/sh
# The type of "Radar Graph"'s curve taken through every other type and back on
# the real program's window, on a real X server (Xvfb), as a user does it:
# "Radar Graph" chosen in the Graph page's popup, the Curve page opened and its
# only curve "Attack aircraft" chosen in its popup, then in its "Type:" popup
# "Cartesian", "Pie", "Column", "Horizontal Column", "Polar Graph", and again
# "Cartesian", "Polar Graph", each popup opened with a click and its row chosen
# with the keys. The coloured pixels of the chart (the aircraft pictures: every
# pixel that is neither grey, as the rings are, nor a shade of pure blue, as the
# cross lines, the outer circle and their labels are) are counted on screenshots
# before and after each return to "Polar Graph": they must come back within 1 %
# of the count before (the aircraft drawn at their own size; shrunk to their
# 10-pixel boxes they cover a tenth as much). The red columns in between must
# cover more than the aircraft (the steps reached the curve). The program writes
# no message to its log (CI is set, so a message goes there rather than into a
# box) and ends on Ctrl+Q with status 0 and no sanitizer report.
# Usage: run-orvex-radar-type-cycle.sh <orvex executable> <scratch folder>
# Needs xvfb-run, xdotool and ImageMagick (import to grab, convert to count pixels).
set -u
program=$1
scratch=$2
. "$(dirname "$0")/orvex-session.sh"
rm -f "$scratch"/*.png
{ session_start; session_helpers; cat <<SESSION; } > "$scratch/session.sh"
# The chart is the control at (13, 13), 583 × 365; the tab row lies at 441;
# the Graph page's popup at (76, 486), 197 × 20; on the Curve page the curve
# popup at (52, 489) and the "Type:" popup at (52, 514), each 138 × 20.
# The chart's coloured pixels, in a fresh screenshot.
coloured() { chart_count \$1 -fx '(r!=g||g!=b)&&(r+g>0)' -format '%[fx:round(mean*w*h)]'; }

# Graph page: "Radar Graph", the popup's 13th row. Curve page: "Attack aircraft".
click 24 441
choose 174 496 Home Down Down Down Down Down Down Down Down Down Down Down Down
click 121 441
choose 121 499 Home
before=\$(coloured before)
echo "coloured pixels before: \$before"
[ "\$before" -gt 500 ] || fail "no aircraft on the chart: the steps went wrong"
# "Type:" rows: Cartesian, Pie, Column, Horizontal Column, Polar Graph. The popup
# shows no row after the curve is chosen, and Home finds the first.
choose 121 524 Home
choose 121 524 Home Down
choose 121 524 Home Down Down
columns=\$(coloured column)
echo "coloured pixels as columns: \$columns"
[ "\$columns" -gt \$(( before * 2 )) ] || fail "no columns drawn: the steps went wrong"
choose 121 524 Home Down Down Down
choose 121 524 Home Down Down Down Down
after=\$(coloured after-every-row)
echo "coloured pixels after Cartesian, Pie, Column, Horizontal Column, Polar Graph: \$after"
same \$before \$after || fail "the aircraft did not come back at their size"
choose 121 524 Home
choose 121 524 Home Down Down Down Down
after=\$(coloured after-cartesian)
echo "coloured pixels after Cartesian, Polar Graph: \$after"
same \$before \$after || fail "the aircraft did not come back at their size"
SESSION
session_quit >> "$scratch/session.sh"
CI=1
export CI
# run_session exits unless the program ended with status 0 and no sanitizer report.
run_session -s "-screen 0 1280x900x24"
log_quiet || { echo "a message in the program's log"; exit 13; }
