#!/bin/sh
# Starts the built program on a real X server (Xvfb), waits for its window, gives
# it the focus (a bare Xvfb has no window manager), presses Ctrl+Q as a user would
# and expects exit status 0 within a few seconds and no sanitizer report.
# Usage: run-orvex-quit.sh <orvex executable> <scratch folder>
set -u
program=$1
scratch=$2
. "$(dirname "$0")/orvex-session.sh"
{ session_start; session_quit; } > "$scratch/session.sh"
run_session
