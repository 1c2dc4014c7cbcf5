#!/bin/sh
# A host program built as its author would, against the installed chart only: the
# test build's chart library installed into a fresh prefix (cmake --install), then
# examples/host configured with that prefix as its only hint and built. The host's
# compile line must reach the chart's headers through the prefix alone: no include
# path may lead into the repository. The package holds no header the host does not
# reach: every installed header is one that compiling the host's
# #include <orvex/Orvex.h> read (the compiler's dependency list, as Ninja keeps it).
# And no comment of an installed header names a file (x.h, x.cpp) it does not hold.
# Usage: build-host.sh <repository> <test build folder> <scratch folder> <generator>
#        <C++ compiler> <compiler flags> <linker flags>
set -eu
repository=$1
build=$2
scratch=$3
generator=$4
compiler=$5
cxxflags=$6
ldflags=$7
rm -rf "$scratch/prefix" "$scratch/build"
cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
echo "installed into $scratch/prefix: $(grep -c 'Installing:' "$scratch/install.log") files"
cmake -S "$repository/examples/host" -B "$scratch/build" -G "$generator" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
found=$(sed -n 's/^Orvex_DIR:PATH=//p' "$scratch/build/CMakeCache.txt")
echo "find_package(Orvex) found $found"
case "$found" in
  "$scratch/prefix"/*) ;;
  *) echo "Orvex was not found in the installed prefix"; exit 2 ;;
esac
cmake --build "$scratch/build"
# Every include path of the host's compile line: inside the prefix, or outside the repository.
paths=$(tr ' ' '\n' < "$scratch/build/compile_commands.json" |
  awk '/^-I/ { print substr($0, 3) } prev == "-isystem" { print } { prev = $0 }' | sort -u)
for path in $paths; do
  case "$path" in
    "$scratch/prefix"/*) ;;
    "$repository"|"$repository"/*) echo "the host reaches into the repository: $path"; exit 3 ;;
  esac
done
echo "the host's include paths:" $paths

# Every installed header among those the host's compilation read (Ninja's record of
# the compiler's dependency list; the test build configures the host with Ninja).
[ -f "$scratch/build/build.ninja" ] || { echo "the header check needs the Ninja generator"; exit 4; }
ninja -C "$scratch/build" -t deps | awk '/^    / { print $1 }' | xargs -r realpath -m | sort -u > "$scratch/read-headers.txt"
find "$scratch/prefix/include" -name '*.h' | xargs -r realpath -m | sort -u > "$scratch/installed-headers.txt"
unreached=$(comm -23 "$scratch/installed-headers.txt" "$scratch/read-headers.txt")
if [ -n "$unreached" ]; then
  echo "installed, but not reached from <orvex/Orvex.h>:"; echo "$unreached"; exit 5
fi
echo "$(wc -l < "$scratch/installed-headers.txt") headers installed, each reached from <orvex/Orvex.h>"

# Every file a comment of an installed header names, among the installed ones.
(cd "$scratch/prefix/include" && grep -rnE '//' --include='*.h' . |
  awk -F: '{
    where = $1 ":" $2
    text = substr($0, length(where) + 2)
    text = substr(text, index(text, "//"))
    while (match(text, /[A-Za-z0-9_]+\.(h|hpp|cpp|md)([^A-Za-z0-9_]|$)/)) {
      name = substr(text, RSTART, RLENGTH)
      sub(/[^A-Za-z0-9_]$/, "", name)
      print where, name
      text = substr(text, RSTART + RLENGTH)
    }
  }') > "$scratch/named-files.txt"
held=$(find "$scratch/prefix/include" -name '*.h' -exec basename {} \; | sort -u)
dangling=$(while read -r where name; do
  echo "$held" | grep -qxF "$name" || echo "$where names $name"
done < "$scratch/named-files.txt")
if [ -n "$dangling" ]; then
  echo "installed comments name files the package does not hold:"; echo "$dangling"; exit 6
fi
echo "the installed comments name $(awk '{ print $2 }' "$scratch/named-files.txt" | sort -u | wc -l) files, all installed"
