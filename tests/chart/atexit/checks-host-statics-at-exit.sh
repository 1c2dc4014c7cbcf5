# The checks of HostStaticsAtExit, read by run-at-exit.sh: run with the host's
# sink and with the default one. With no application object left, the texts of
# the fifth write reach the sink as that write's work ends, before the write
# has finished.
for sink in host default; do
  run "$sink" "$program" "$sink"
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
