# The checks of ProgramEndTexts, read by tests/chart/atexit/run-at-exit.sh: each
# way the program ends, with each source of texts and each of the host's sinks
# (a piece of work left open, which holds nothing, with the printing one).
# The application object is never deleted, which is the point: the leak
# checker is off for these runs.
ends_worker="return exit quick_exit"
ends_loop="exit quick_exit"
ends_work="exit quick_exit"
sinks_worker="print raise throw exit threads"
sinks_loop=$sinks_worker
sinks_work="print"
for source in worker loop work; do
  eval "ends=\$ends_$source sinks=\$sinks_$source"
  for end in $ends; do
    for sink in $sinks; do
      run "$end.$source.$sink" env ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" "$end" "$source" "$sink"
    done
  done
done
# What main prints before the program ends.
before() {
  if [ "$2" != worker ]; then echo "main: ending the program"; return; fi
  echo "log: a line in main"
  echo "main: the worker has ended"
  if [ "$1" = return ]; then echo "main: returning"; else echo "main: ending the program"; fi
}
# The texts waiting as the program ends, in the order given: what the call
# held, what waited for the work, then what waited for the loop ("painted",
# which the call held too, once); or the worker's ("worker text 1" once); none
# for the empty piece of work.
texts() {
  case $1 in
    loop) printf '%s\n' "show: held by the call" "show: painted" "show: waiting for the work" "log: painted line" ;;
    worker) printf '%s\n' "show: worker text 1" "log: worker line" "show: worker text 2" ;;
  esac
}
# The static's text, after the exit hook: none at quick_exit, unless the sink
# calls exit there.
static_text() {
  [ "$1" = quick_exit ] && [ "$2" != exit ] && return
  if [ "$2" = throw ]; then echo "failed: a static's text"; echo "log: a static's text"
  else echo "show: a static's text"; fi
}
# What each sink prints: the texts, and what it does at the first.
expected() {
  first=$(texts "$2" | head -n 1)
  rest=$(texts "$2" | tail -n +2)
  before "$1" "$2"
  case $3 in
    print) texts "$2" ;;
    raise) texts "$2"; echo "show: raised by the sink"; echo "log: line raised by the sink" ;;
    throw) echo "$first" | sed 's/^show: /failed: /'; texts "$2" | sed 's/^show: /log: /' ;;
    exit) echo "$first"; echo "sink: calling exit"; echo "$rest" ;;
    threads) echo "$first"; echo "(the threads' texts)"; echo "$rest" ;;
  esac
  static_text "$1" "$3"
}
# The threads' texts, each given once on its own thread while the end runs.
thread_texts() {
  for t in 1 2 3; do for k in $(seq 1 20); do echo "show: thread $t text $k (on a worker)"; done; done | sort
}
for source in worker loop work; do
  eval "ends=\$ends_$source sinks=\$sinks_$source"
  for end in $ends; do
    for sink in $sinks; do
      name="$end.$source.$sink"
      out="$scratch/$name.out"
      if [ "$sink" = threads ]; then
        grep ' (on a worker)$' "$out" | sort > "$scratch/$name.threads"
        expect "$name, the threads' texts" "$scratch/$name.threads" "$(thread_texts)"
        awk '/ \(on a worker\)$/ { if (!seen) print "(the threads'"'"' texts)"; seen = 1; next } { print }' "$out" \
          > "$scratch/$name.main"
        out="$scratch/$name.main"
      fi
      expect "$name" "$out" "$(expected "$end" "$source" "$sink")"
      expect "$name, errors" "$(errors "$name")" ""
    done
  done
done
