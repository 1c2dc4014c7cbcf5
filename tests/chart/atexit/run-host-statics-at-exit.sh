#!/bin/sh
# Runs HostStaticsAtExit with the host's sink and with the default one: each
# ends with status 0, without a sanitizer report, and prints exactly what the
# rule says. With no application object left, the texts of the fifth write
# reach the sink as that write's work ends, before the write has finished.
# Usage: run-host-statics-at-exit.sh <program> <scratch folder>
set -u
program=$1
scratch=$2
mkdir -p "$scratch"
fail=0
expect() {
  if [ "$(cat "$2")" != "$3" ]; then
    echo "$1: expected"; echo "$3"; echo "$1: got"; cat "$2"; fail=1
  fi
}
for sink in host default; do
  "$program" "$sink" > "$scratch/$sink.out" 2> "$scratch/$sink.err"
  status=$?
  [ $status -eq 0 ] || { echo "$sink sink: exit status $status"; cat "$scratch/$sink.err"; fail=1; }
done
# The host's sink prints its texts among the host's steps.
expect "host sink, output" "$scratch/host.out" "show: a text in main
main: returning
host: writing as the program ends
host: wrote point 1
host: wrote point 2
host: wrote point 3
host: wrote point 4
show: box 1
log: sums 1
host: wrote point 5
host: SumY 108"
expect "host sink, errors" "$scratch/host.err" ""
# The default sink writes them to Qt's log (the console: no application object).
expect "default sink, output" "$scratch/default.out" "main: returning
host: writing as the program ends
host: wrote point 1
host: wrote point 2
host: wrote point 3
host: wrote point 4
host: wrote point 5
host: SumY 108"
expect "default sink, errors" "$scratch/default.err" "a text in main
box 1
sums 1"
exit $fail
