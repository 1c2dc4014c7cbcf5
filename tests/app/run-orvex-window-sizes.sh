#!/bin/sh
# The real program's window at five sizes on a real X server (Xvfb, 1600 × 1000,
# no window manager, so a size below the window's minimum is given as asked):
# 400 × 500 (below the minimum: the window scrolls), 609 × 505 (the minimum),
# 1000 × 800, 1280 × 900 and the whole screen, each the window with its menu bar.
# At each size, as a user does it:
# - the four pages of the inspector opened in turn with a click on their tabs:
#   the chart, grabbed on each page, is the same picture on all four (a control
#   of a page that lay on the chart would show on that page's picture only);
# - "Simple" chosen in the Graph page's popup, then the popup's down arrow
#   clicked ("Box With Errors"): the chart changes each time.
# At 400 × 500 also, on the Axis page, the axis "X" chosen and the content
# scrolled right with the wheel on the horizontal scroll bar to the page's
# right-hand column, whose "Number Major Tick" field then takes "2": the chart's
# X axis changes. The program writes no message to its log (CI is set) and ends
# on Ctrl+Q with status 0 and no sanitizer report.
# Usage: run-orvex-window-sizes.sh <orvex executable> <scratch folder>
# Needs xvfb-run, xdotool and ImageMagick (import to grab, convert to compare).
set -u
program=$1
scratch=$2
. "$(dirname "$0")/orvex-session.sh"
rm -f "$scratch"/*.png
{ session_start; session_helpers; cat <<'SESSION'; } > "$scratch/session.sh"
# The window at the screen's corner; `at` and so `click` and `choose` place
# their points from the window's corner and the bar's height ($bar).
xdotool windowmove --sync "$window" 0 0
X=0
Y=0
# grab NAME WxH+X+Y: a screenshot, and the signature of that part of it (in the
# window's content).
grab() {
  sleep 0.5
  import -window root "$shots/$1.png"
  convert "$shots/$1.png" -crop "$2" +repage -format '%#' info:
}
# The window at W × H (with its menu bar); $room is the height below the bar,
# $content the content's height: the room, or the minimum 485 below it (the
# checks below the minimum keep to sizes where the room is below it); $chart
# the chart's part that is in view, left of the vertical scroll bar; $tabs the
# tab row.
resize() {
  xdotool windowsize --sync "$window" "$1" "$2"
  sleep 1.5
  room=$(( $2 - bar ))
  if [ "$1" -ge 609 ] && [ $room -ge 485 ]; then
    content=$room
    chart="$(( $1 - 26 ))x$(( room - 285 ))+13+$(( bar + 13 ))"
  else
    [ $room -lt 485 ] || fail "size $1 x $2: the room below the bar is not below the minimum"
    content=485
    chart="$(( $1 - 13 - 24 ))x200+13+$(( bar + 13 ))"
  fi
  tabs=$(( content - 209 ))
}
# Each page opened by its tab: the chart the same on all four.
pages() {
  graph=$(click 24 $tabs; grab "$1-graph" "$chart")
  axis=$(click 72 $tabs; grab "$1-axis" "$chart")
  curve=$(click 121 $tabs; grab "$1-curve" "$chart")
  data=$(click 172 $tabs; grab "$1-data" "$chart")
  [ "$graph" = "$axis" ] || fail "$1: the chart differs between the Graph and the Axis page"
  [ "$curve" = "$axis" ] || fail "$1: the chart differs between the Curve and the Axis page"
  [ "$data" = "$axis" ] || fail "$1: the chart differs between the Data and the Axis page"
  echo "$1: the chart is the same on every page"
}
# "Simple" from the Graph page's popup, then the popup's down arrow: the chart
# changes each time.
demonstrations() {
  click 24 $tabs
  before=$(grab "$1-before" "$chart")
  choose 174 $(( content - 154 )) Home
  simple=$(grab "$1-simple" "$chart")
  [ "$simple" != "$before" ] || fail "$1: choosing Simple in the popup changed nothing"
  click 291 $(( content - 149 ))
  sleep 0.5
  errors=$(grab "$1-errors" "$chart")
  [ "$errors" != "$simple" ] || fail "$1: the popup's down arrow changed nothing"
  echo "$1: a demonstration chosen with the popup and with its arrow"
}

for size in "1000 800" "1280 900" "1600 1000"; do
  set -- $size
  resize $1 $2
  pages "$1x$2"
  demonstrations "$1x$2"
done

# The minimum: the inspector at its width and the chart 200 pixels high.
resize 609 $(( 485 + bar ))
pages minimum
demonstrations minimum

# Below the minimum: the content keeps it and scrolls.
resize 400 500
pages 400x500
demonstrations 400x500
# The Axis page, the axis "X" (the popup's first row), the content scrolled to
# its right end: the "Number Major Tick" field, 79 pixels wide at 408 in the
# content, lies at 408 - (609 - view) where the view is the 400 pixels less the
# vertical scroll bar's width (about 10 to 20): its middle at about 225.
click 72 $tabs
choose 145 $(( content - 135 )) Home
xdotool mousemove 60 496 click --repeat 30 --delay 20 5
xdotool mousemove 1599 999
sleep 0.5
shown="300x200+0+$(( bar + 13 ))"
before=$(grab scrolled-before "$shown")
click 225 $(( content - 153 ))
xdotool key ctrl+a 2
sleep 1
xdotool mousemove 1599 999
sleep 0.5
after=$(grab scrolled-after "$shown")
[ "$after" != "$before" ] || fail "400x500: the Axis page's right-hand field, scrolled to, changed nothing"
echo "400x500: the Axis page's right-hand field reached by scrolling"
SESSION
session_quit >> "$scratch/session.sh"
CI=1
export CI
# run_session exits unless the program ended with status 0 and no sanitizer report.
run_session -s "-screen 0 1600x1000x24"
log_quiet || { echo "a message in the program's log"; exit 13; }
