#!/bin/sh
# The README's embedding snippet is the host example's own code: the first C++
# block after "puts the chart in a `QMainWindow`'s layout" must be the example's
# #include of the umbrella header, a line "...", then the lines of
# examples/host/main.cpp between its marks "// ---- README: the chart" and
# "// ---- README: end", exactly.
# Usage: check-readme.sh <repository> <scratch folder>
set -eu
repository=$1
scratch=$2
mkdir -p "$scratch"
example="$repository/examples/host/main.cpp"
{
  grep -m1 '^#include <orvex/Orvex.h>' "$example"
  echo '...'
  sed -n '\|// ---- README: the chart|,\|// ---- README: end|p' "$example" | sed '1d;$d'
} > "$scratch/expected.txt"
awk '/puts the chart in a `QMainWindow`.s layout/ { found = 1 }
     found && inside && /^```/ { exit }
     found && inside { print }
     found && /^```cpp/ { inside = 1 }' "$repository/README.md" > "$scratch/readme.txt"
[ "$(wc -l < "$scratch/expected.txt")" -gt 10 ] || { echo "the example's marks were not found"; exit 2; }
if ! diff -u "$scratch/expected.txt" "$scratch/readme.txt"; then
  echo "README.md's snippet differs from examples/host/main.cpp (the '-' lines are the example's)"
  exit 3
fi
echo "README.md shows examples/host/main.cpp's $(wc -l < "$scratch/expected.txt") lines"
