# The checks of LeakedApplication, read by run-at-exit.sh: run with the host's
# sink, a failing one and the default one, each after its loop has returned
# ("exec") and where it never ran ("no-exec"). The application object is never
# deleted, which is the point: the leak checker is off for these runs. The
# default sink writes to Qt's log under CI (a modal box would wait for a user).
for sink in host default failing; do
  for loop in exec no-exec; do
    run "$sink.$loop" env CI=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" "$sink" "$loop"
  done
done
# What each host prints: four writes, the fifth (whose work gives the texts
# where it ends) and the sum worked out.
host() {
  echo "$1: writing"
  for k in 1 2 3 4; do echo "$1: wrote point $k"; done
  echo "show: box $1"; echo "log: sums $1"
  echo "$1: wrote point 5"
  echo "$1: SumY 108"
}
# The statics, destroyed after main in reverse order of their making (the
# other unit's before this one's, by link order): the exit hook has run by
# then, so their texts reach the sink in place.
statics() { host "function scope"; host "other unit"; host "namespace scope"; }
# After the loop has returned, and where it never ran (a loop that has not
# turned will not): every text in place, the thread_local's too, and nothing
# waits for the end of the program.
expect "host sink, exec" "$scratch/host.exec.out" "$(echo "main: the loop has returned"; host main
  echo "main: returning"; host thread_local; statics)"
expect "host sink, no-exec" "$scratch/host.no-exec.out" "$(host main; echo "main: returning"; host thread_local
  statics)"
# The default sink writes to Qt's log (the console under CI), in the same order.
texts() { for h in "$@"; do echo "box $h"; echo "sums $h"; done; }
for loop in exec no-exec; do
  expect "default sink, $loop, output" "$scratch/default.$loop.out" "$(grep -v '^show: \|^log: ' "$scratch/host.$loop.out")"
  expect "default sink, $loop, errors" "$(errors "default.$loop")" \
    "$(texts main thread_local "function scope" "other unit" "namespace scope")"
  expect "host sink, $loop, errors" "$(errors "host.$loop")" ""
done
# A sink that fails at every message: each text it fails at goes to the debug
# log, then what waits with it, and nothing is thrown into the host's writes.
failed() { sed 's/^show: \(.*\)$/failed: \1\nlog: \1/'; }
for loop in exec no-exec; do
  expect "failing sink, $loop" "$scratch/failing.$loop.out" "$(failed < "$scratch/host.$loop.out")"
  expect "failing sink, $loop, errors" "$(errors "failing.$loop")" ""
done
