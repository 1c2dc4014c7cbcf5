#!/bin/sh
# Starts the built program on a real X server (Xvfb), waits for its window, gives
# it the focus (a bare Xvfb has no window manager), presses Ctrl+Q as a user would
# and expects exit status 0 within a few seconds and no sanitizer report.
# Usage: run-orvex-quit.sh <orvex executable> <scratch folder>
set -u
program=$1
scratch=$2
mkdir -p "$scratch"
log="$scratch/orvex.log"
cat > "$scratch/session.sh" <<SESSION
#!/bin/sh
"$program" > "$log" 2>&1 &
pid=\$!
window=\$(timeout 20 xdotool search --sync --name '^Orvex By Odo Fenwarl, Brenlow\$' | head -n 1)
[ -n "\$window" ] || { kill \$pid; echo "no window"; exit 2; }
xdotool windowfocus --sync "\$window"
xdotool key --window "\$window" ctrl+q
i=0
while kill -0 \$pid 2>/dev/null && [ \$i -lt 50 ]; do sleep 0.1; i=\$((i + 1)); done
if kill -0 \$pid 2>/dev/null; then kill \$pid; echo "still running after Ctrl+Q"; exit 3; fi
wait \$pid
SESSION
chmod +x "$scratch/session.sh"
xvfb-run -a "$scratch/session.sh"
status=$?
if grep -q "Sanitizer" "$log"; then cat "$log"; echo "sanitizer report"; exit 4; fi
[ $status -eq 0 ] || { cat "$log"; echo "exit status $status"; }
exit $status
