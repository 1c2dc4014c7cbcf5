#!/bin/sh
# chart/curves/README.md maps the curve's folder for maintainers: every file of
# chart/curves/ is named there (as `name`), and every source file it names exists:
# a bare name in chart/curves/, a name with a folder from the repository's root.
# Usage: check-curves-map.sh <repository>
set -eu
repository=$1
folder="$repository/chart/curves"
map="$folder/README.md"
[ -f "$map" ] || { echo "chart/curves/README.md is missing"; exit 2; }
missing=""
for path in "$folder"/*; do
  name=$(basename "$path")
  [ "$name" = README.md ] && continue
  grep -qF "\`$name\`" "$map" || missing="$missing $name"
done
if [ -n "$missing" ]; then
  echo "chart/curves/README.md does not name:$missing"; exit 3
fi
stale=""
for name in $(grep -oE '`[A-Za-z0-9_/.]+\.(h|cpp)`' "$map" | tr -d '`' | sort -u); do
  case "$name" in
    */*) [ -f "$repository/$name" ] || stale="$stale $name" ;;
    *) [ -f "$folder/$name" ] || stale="$stale $name" ;;
  esac
done
if [ -n "$stale" ]; then
  echo "chart/curves/README.md names files that do not exist:$stale"; exit 4
fi
echo "chart/curves/README.md names all $(ls "$folder" | grep -vc '^README.md$') files of chart/curves/"
