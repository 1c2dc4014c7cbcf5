#!/bin/sh
# Runs one of the programs whose texts reach the sink as the program ends, the
# ways its checks file says, and compares what each run prints with what the
# rules of platform/Messages.h say: each run ends with status 0, without a
# sanitizer report, and prints exactly the texts expected. The checks file is
# read into this script: it runs the program with `run` and compares with
# `expect`.
# Usage: run-at-exit.sh <checks file> <program> <scratch folder>
set -u
checks=$1
program=$2
scratch=$3
mkdir -p "$scratch"
fail=0
# expect WHAT FILE TEXT: FILE holds exactly TEXT; otherwise both are shown.
expect() {
  if [ "$(cat "$2")" != "$3" ]; then
    echo "$1: expected"; echo "$3"; echo "$1: got"; cat "$2"; fail=1
  fi
}
# run NAME COMMAND…: runs COMMAND, its output kept in NAME.out and its errors
# in NAME.err in the scratch folder; a status other than 0 fails the check.
run() {
  name=$1
  shift
  "$@" > "$scratch/$name.out" 2> "$scratch/$name.err"
  status=$?
  [ $status -eq 0 ] || { echo "$name: exit status $status"; cat "$scratch/$name.err"; fail=1; }
}
# errors NAME: what run NAME wrote to its errors, without Qt's note on its
# runtime folder.
errors() {
  grep -v '^QStandardPaths: ' "$scratch/$1.err" > "$scratch/$1.texts"
  echo "$scratch/$1.texts"
}
. "$checks"
exit $fail
