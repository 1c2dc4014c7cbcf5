#!/usr/bin/env bash
# Takes a screenshot of the magnifying glass over the share-market chart (the
# demonstration shown at start) on a virtual screen (Xvfb): "Magnifying Glass"
# ticked on the Graph page with a click, the pointer moved onto the chart's curve,
# the screen grabbed: glass-screen.png (the whole screen) and glass.png (the
# window alone). Not part of the test run (tests/app/run-orvex-glass.sh checks the
# same on the test build).
#
# Usage: scripts/glass-screenshot.sh [folder]   (default /tmp/orvex-shots)
# ORVEX_BIN and ORVEX_GRAB as for scripts/screenshot.sh. GLASS_AT="x y" places
# the pointer elsewhere, in the chart's own pixels (default 195 165: on the curve
# where it rises in February).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orvex-shots}
at=${GLASS_AT:-195 165}
. scripts/xvfb-env.sh
read -r gx gy <<< "$at"
{ session_start; cat <<SESSION; } > "$session/session.sh"
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
# The window's contents are 609 × 650 below the menu bar; the chart is the
# control at (13, 13); the check box "Magnifying Glass" at (313, 518).
bar=\$(( HEIGHT - 650 ))
xdotool mousemove \$(( X + 322 )) \$(( Y + bar + 528 )) click 1
sleep 0.5
xdotool mousemove \$(( X + 13 + $gx - 20 )) \$(( Y + bar + 13 + $gy ))
sleep 0.3
xdotool mousemove \$(( X + 13 + $gx )) \$(( Y + bar + 13 + $gy ))
shot "$out/glass-screen.png"
echo "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" > "$session/window"
kill \$pid
SESSION
chmod +x "$session/session.sh"
xvfb-run -a -s "-screen 0 1280x900x24" "$session/session.sh"
if convert -version 2>/dev/null | grep -q ImageMagick; then
  convert "$out/glass-screen.png" -crop "$(cat "$session/window")" +repage "$out/glass.png"
  echo "$out/glass.png"
fi
