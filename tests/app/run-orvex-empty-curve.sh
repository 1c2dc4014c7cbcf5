#!/bin/sh
# A curve emptied point by point on the real program's window, on a real X server
# (Xvfb), as a user does it: "AB Reversal Graph" chosen in the Graph page's popup,
# the Curve page opened and "BaseLine" (whose caption is shown) chosen in its
# popup, "Del Pt" clicked four times (the curve is then empty) and once more, then
# the pointer moved across the chart and off it ten times. The program must show
# no message box at any step (no second window of its own appears: the variable
# CI is unset, so that a message would really come up as a box), write no message
# to its log, lose the curve's rings from the chart (counted on screenshots: they
# prove that the steps reached the curve), and end on Ctrl+Q with status 0 and no
# sanitizer report. The whole session runs twice, the second time with CI set,
# where a message would be written to the log instead of shown.
# Usage: run-orvex-empty-curve.sh <orvex executable> <scratch folder>
# Needs xvfb-run, xdotool and ImageMagick (import to grab, convert to count pixels).
set -u
program=$1
base=$2

# The session's steps after the program is up ($window, $pid), for run $1.
steps() {
  cat <<SESSION
sleep 1
eval \$(xdotool getwindowgeometry --shell "\$window")
# The window's contents are 609 × 650 below the menu bar. The chart is the
# control at (13, 13), 583 × 365; the tab row lies at 441; the Graph page's popup
# at (76, 486), 197 × 20; the Curve page's popup at (52, 489), 138 × 20 and its
# "Del Pt" button at (319, 618), 53 × 18.
bar=\$(( HEIGHT - 650 ))
at() { echo \$(( X + \$1 )) \$(( Y + bar + \$2 )); }
click() { xdotool mousemove \$(at \$1 \$2) click 1; sleep 0.4; }
# The program's windows on the screen besides the main window and the node tip:
# a message box is one.
others() {
  for w in \$(xdotool search --onlyvisible --pid \$pid 2>/dev/null); do
    [ "\$w" = "\$window" ] && continue
    [ "\$(xdotool getwindowname \$w 2>/dev/null)" = "OnLine Help" ] && continue
    echo "\$w"
  done
}
alone() {
  boxes=\$(others)
  [ -z "\$boxes" ] && return 0
  for w in \$boxes; do echo "\$1: a window besides the main one: '\$(xdotool getwindowname \$w)'"; done
  import -window root "$scratch/box.png"
  kill \$pid; exit 10
}
# Pixels of the baseline's colour (#8C464A) on the chart, in a fresh screenshot.
baseline() {
  import -window root "$scratch/\$1.png"
  convert "$scratch/\$1.png" -crop 583x365+\$(( X + 13 ))+\$(( Y + bar + 13 )) +repage \\
    -fill white +opaque '#8C464A' -fill black -opaque '#8C464A' -format '%[fx:round((1-mean)*w*h)]' info:
}

# Graph page: the popup opened with a click, its row "AB Reversal Graph" (the
# last but one) chosen with the keys.
click 24 441
click 174 496
xdotool key End Up Return
sleep 1.5
alone "choosing the demonstration"
# Curve page: "BaseLine", the first row of its popup.
click 121 441
click 121 499
xdotool key Home Return
sleep 1
alone "choosing the curve"
before=\$(baseline before)
echo "baseline pixels before: \$before"
[ "\$before" -gt 100 ] || { echo "the baseline is not on the chart: the steps went wrong"; kill \$pid; exit 11; }
for n in 1 2 3 4 5; do
  click 345 627
  alone "Del Pt \$n"
done
after=\$(baseline after)
echo "baseline pixels after: \$after"
[ "\$after" -eq 0 ] || { echo "the baseline's rings are still on the chart"; kill \$pid; exit 12; }
# The pointer across the chart, from beyond its left edge to beyond its right
# one, then off it below.
for pass in 1 2 3 4 5 6 7 8 9 10; do
  for x in 3 80 160 240 320 400 480 560 605; do
    xdotool mousemove \$(at \$x \$(( 150 + pass * 10 )))
    sleep 0.02
  done
  xdotool mousemove \$(at 300 405)
  sleep 0.1
done
sleep 0.5
alone "the pointer across the chart"
SESSION
}

status=0
for run in box log; do
  scratch=$base/$run
  . "$(dirname "$0")/orvex-session.sh"
  rm -f "$scratch"/*.png
  { session_start; steps; session_quit; } > "$scratch/session.sh"
  if [ $run = box ]; then unset CI; else CI=1; export CI; fi
  echo "--- run $run"
  # run_session exits unless the program ended with status 0 and no sanitizer report.
  run_session -s "-screen 0 1280x900x24"
  log_quiet || { echo "a message in the program's log"; status=13; }
done
exit $status
