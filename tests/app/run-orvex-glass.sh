#!/bin/sh
# The magnifying glass on the real program's window, on a real X server (Xvfb), as
# a user would see it: the pointer rests over the chart and the screen is grabbed
# (no glass yet); "Magnifying Glass" on the Graph page is ticked with a click, the
# pointer moved over the chart again and the screen grabbed once more. The glass's
# four black corners must lie around the pointer (a 100 × 100 square centred on
# it) in the second picture and not in the first. Then Ctrl+Q: exit status 0 and
# no sanitizer report.
# Usage: run-orvex-glass.sh <orvex executable> <scratch folder>
# Needs xvfb-run, xdotool and ImageMagick (import to grab, convert to read pixels).
set -u
program=$1
scratch=$2
. "$(dirname "$0")/orvex-session.sh"
rm -f "$scratch/before.png" "$scratch/glass.png" "$scratch/pointer"
{ session_start; cat <<SESSION; } > "$scratch/session.sh"
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
# The window's contents are 609 × 650 below the menu bar; the chart is the
# control at (13, 13), 583 × 365; the check box at (313, 518) on the Graph page.
bar=\$(( HEIGHT - 650 ))
px=\$(( X + 13 + 300 ))
py=\$(( Y + bar + 13 + 170 ))
echo "\$px \$py" > "$scratch/pointer"
xdotool mousemove \$(( px - 30 )) \$py
sleep 0.3
xdotool mousemove \$px \$py
sleep 1
import -window root "$scratch/before.png"
xdotool mousemove \$(( X + 322 )) \$(( Y + bar + 528 )) click 1
sleep 0.5
xdotool mousemove \$(( px - 30 )) \$(( py + 10 ))
sleep 0.3
xdotool mousemove \$px \$py
sleep 1
import -window root "$scratch/glass.png"
SESSION
session_quit >> "$scratch/session.sh"
run_session -s "-screen 0 1280x900x24"
[ -s "$scratch/glass.png" ] && [ -s "$scratch/before.png" ] || { echo "no screenshot"; exit 5; }

# The colour of one screen pixel, as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1; }
# How many of the glass's four corners around the pointer are black.
black_corners() {
  n=0
  for corner in "-50 -50" "49 -50" "-50 49" "49 49"; do
    set -- $corner
    [ "$(pixel "$shot" $((px + $1)) $((py + $2)))" = "#000000" ] && n=$((n + 1))
  done
  echo $n
}
read px py < "$scratch/pointer"
shot="$scratch/before.png"
before=$(black_corners)
shot="$scratch/glass.png"
after=$(black_corners)
# The ring's black runs through the middle of the square's left and right edges;
# the chart under the pointer is still under it, the same as without the glass.
left=$(pixel "$shot" $((px - 50)) "$py")
right=$(pixel "$shot" $((px + 49)) "$py")
centre_before=$(pixel "$scratch/before.png" "$px" "$py")
centre_after=$(pixel "$shot" "$px" "$py")
echo "pointer ($px, $py): black corners $before before, $after with the glass; ring $left $right;" \
  "centre $centre_before before, $centre_after with the glass"
[ "$after" -eq 4 ] || { echo "the glass's corners are missing"; exit 6; }
[ "$before" -lt 4 ] || { echo "black corners without the glass: the check proves nothing here"; exit 7; }
[ "$left" = "#000000" ] && [ "$right" = "#000000" ] || { echo "the glass's ring is missing"; exit 8; }
[ "$centre_after" = "$centre_before" ] || { echo "the glass does not show the chart under the pointer"; exit 9; }
exit 0
