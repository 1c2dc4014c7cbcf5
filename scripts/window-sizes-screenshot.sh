#!/usr/bin/env bash
# Takes screenshots of the main window at several sizes on a virtual screen
# (Xvfb, 1600 × 1000, no window manager, so a size below the window's minimum is
# given as asked and the window scrolls its content): for each size and each page
# of the inspector, window-WxH-PAGE.png (the window alone; W × H is the window's
# size with its menu bar). When the window is smaller than its minimum, also
# window-WxH-PAGE-end.png with the content scrolled to its bottom-right corner.
# The pages are chosen with the tab row's keys (the Graph tab clicked once at
# the start, then Right and Left), so no click depends on the size.
# Not part of the test run (tests/app/run-orvex-window-sizes.sh checks the same
# sizes on the test build).
#
# Usage: scripts/window-sizes-screenshot.sh [folder]   (default /tmp/orvex-shots)
# WINDOW_SIZES="W×H …" other sizes (default "400x500 609x504 1000x800 1280x900
# 1600x1000": below the minimum, the minimum with a menu bar 19 pixels high,
# larger ones and the whole screen); ORVEX_BIN and ORVEX_GRAB as for
# scripts/screenshot.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/orvex-shots}
sizes=${WINDOW_SIZES:-400x500 609x504 1000x800 1280x900 1600x1000}
. scripts/xvfb-env.sh
need convert imagemagick
{ session_start; cat <<SESSION; } > "$session/session.sh"
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
# The window opens with its content 609 × 650 below the menu bar; the tab row
# lies 430 pixels below the bar, the Graph tab at its left.
bar=\$(( HEIGHT - 650 ))
xdotool mousemove \$(( X + 24 )) \$(( Y + bar + 441 )) click 1
xdotool mousemove 1599 999
# window NAME: the window alone, cut from a grab of the screen.
window_shot() {
  sleep 1
  $grab "$session/screen.png"
  eval \$(xdotool getwindowgeometry --shell "\$window")
  convert "$session/screen.png" -crop "\${WIDTH}x\${HEIGHT}+\${X}+\${Y}" +repage "$out/\$1.png"
  echo "$out/\$1.png"
}
for size in $sizes; do
  w=\${size%x*}
  h=\${size#*x}
  xdotool windowmove --sync "\$window" 0 0
  xdotool windowsize --sync "\$window" \$w \$h
  sleep 0.5
  for page in graph axis curve data; do
    window_shot window-\$size-\$page
    # Below the minimum (609 × 485 below the bar) the window scrolls.
    if [ \$w -lt 609 ] || [ \$h -lt \$(( bar + 485 )) ]; then
      # The wheel on the scroll bars (at the window's right and bottom edges) to
      # the content's end, then back to its start.
      xdotool mousemove \$(( w - 4 )) 60 click --repeat 30 --delay 20 5
      xdotool mousemove 60 \$(( h - 4 )) click --repeat 30 --delay 20 5
      xdotool mousemove 1599 999
      window_shot window-\$size-\$page-end
      xdotool mousemove \$(( w - 4 )) 60 click --repeat 30 --delay 20 4
      xdotool mousemove 60 \$(( h - 4 )) click --repeat 30 --delay 20 4
      xdotool mousemove 1599 999
    fi
    xdotool key Right
  done
  xdotool key Left Left Left
done
kill \$pid
SESSION
chmod +x "$session/session.sh"
xvfb-run -a -s "-screen 0 1600x1000x24" "$session/session.sh"
