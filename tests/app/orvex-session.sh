# Shared by the end-to-end checks that drive the real program on a real X server
# (Xvfb). Sourced, not run; the caller sets $program (the orvex executable) and
# $scratch (a scratch folder), then
#   session_start > "$scratch/session.sh"     the session's first lines: start the
#                                              program, wait for its window, focus it
#   session_helpers >> "$scratch/session.sh"   the window's geometry and helpers to
#                                              click, choose a popup's row, fail,
#                                              compare two counts and count the
#                                              chart's pixels
#   cat >> "$scratch/session.sh" <<SESSION     its own steps (\$window, \$pid)
#   session_quit >> "$scratch/session.sh"      Ctrl+Q, as a user would, and wait
#   run_session [xvfb-run options]             runs it; exits unless the program
#                                              ended with status 0 and no sanitizer report
#   log_quiet                                  holds when the program wrote no
#                                              message to its log
mkdir -p "$scratch"
log="$scratch/orvex.log"

session_start() {
  cat <<SESSION
#!/bin/sh
"$program" > "$log" 2>&1 &
pid=\$!
window=\$(timeout 30 xdotool search --sync --name '^Orvex By Odo Fenwarl, Brenlow\$' | head -n 1)
[ -n "\$window" ] || { kill \$pid; echo "no window"; exit 2; }
xdotool windowfocus --sync "\$window"
SESSION
}

# The window's contents are 609 × 650 below the menu bar: `at X Y` is the screen
# point of (X, Y) in them, `click X Y` clicks there, `choose X Y KEYS…` opens the
# popup at (X, Y) and chooses a row with the keys given, `fail TEXT` ends the
# session, `same A B` holds when B is within 1 % of A, `chart_count NAME
# OPERATION…` takes a screenshot into $scratch/NAME.png and prints what
# ImageMagick's operations (ending in a -format) make of the chart, the control
# at (13, 13), 583 × 365.
session_helpers() {
  printf "shots='%s'\n" "$scratch"
  cat <<'SESSION'
sleep 1
eval $(xdotool getwindowgeometry --shell "$window")
bar=$(( HEIGHT - 650 ))
at() { echo $(( X + $1 )) $(( Y + bar + $2 )); }
click() { xdotool mousemove $(at $1 $2) click 1; sleep 0.3; }
choose() { x=$1; y=$2; shift 2; click $x $y; xdotool key "$@" Return; sleep 0.4; }
fail() { echo "$1"; kill $pid; exit 11; }
same() { [ $(( ($2 - $1) * 100 )) -le $1 ] && [ $(( ($1 - $2) * 100 )) -le $1 ]; }
chart_count() {
  name=$1; shift
  import -window root "$shots/$name.png"
  convert "$shots/$name.png" -crop 583x365+$(( X + 13 ))+$(( Y + bar + 13 )) +repage "$@" info:
}
SESSION
}

session_quit() {
  cat <<SESSION
xdotool windowfocus --sync "\$window"
xdotool key --window "\$window" ctrl+q
i=0
while kill -0 \$pid 2>/dev/null && [ \$i -lt 100 ]; do sleep 0.1; i=\$((i + 1)); done
if kill -0 \$pid 2>/dev/null; then kill \$pid; echo "still running after Ctrl+Q"; exit 3; fi
wait \$pid
SESSION
}

# Each session has an X server of its own, so the checks run side by side: xvfb-run
# -a takes the first display number without a lock file and, when another server
# takes that number first, starts again on the next one.
run_session() {
  chmod +x "$scratch/session.sh"
  xvfb-run -a "$@" "$scratch/session.sh"
  status=$?
  if grep -q "Sanitizer" "$log"; then cat "$log"; echo "sanitizer report"; exit 4; fi
  [ $status -eq 0 ] || { cat "$log"; echo "exit status $status"; exit $status; }
}

# Holds when the program wrote no message to its log (the chart's and the
# window's messages all name an exception or start "Error"); else prints the
# first ones.
log_quiet() { ! grep -i -m 5 -e "exception" -e "^error" "$log"; }
