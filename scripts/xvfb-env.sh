# Shared by the scripts that drive the real program on a virtual screen: installs
# what they need (as root), picks the screen grabber ($grab) and the program
# ($program), building it in Release when none is built. Sourced, not run; the
# caller has changed to the repository's root and named the output folder
# ($out, made absolute here); $session is a scratch folder removed on exit.
# ORVEX_BIN names another executable; ORVEX_GRAB another command that writes the
# screen to a PNG file.

# What the script needs and a Debian system lacks is installed first (as root).
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  missing=""
  command -v xvfb-run >/dev/null 2>&1 || missing="$missing xvfb"
  command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
  command -v xwd >/dev/null 2>&1 || missing="$missing x11-apps"
  command -v import >/dev/null 2>&1 || missing="$missing imagemagick"
  [ -z "$missing" ] || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null; }
fi

need() {  # command, Debian package
  command -v "$1" >/dev/null 2>&1 || { echo "${0##*/}: '$1' is missing: apt-get install $2" >&2; exit 1; }
}
need xvfb-run xvfb
need xdotool xdotool
# The picture of the screen: ImageMagick's import, or xwd piped through convert.
if [ -n "${ORVEX_GRAB:-}" ]; then
  grab=$ORVEX_GRAB
elif command -v import >/dev/null 2>&1; then
  grab='import -window root'
elif command -v xwd >/dev/null 2>&1 && convert -version 2>/dev/null | grep -q ImageMagick; then
  grab='xwd_png'
else
  echo "${0##*/}: no screen grabber: apt-get install imagemagick (import), or x11-apps with imagemagick (xwd | convert)" >&2
  exit 1
fi

program=${ORVEX_BIN:-}
if [ -z "$program" ]; then
  for candidate in build/release/app/orvex build/test/app/orvex; do
    [ -x "$candidate" ] && { program=$PWD/$candidate; break; }
  done
fi
if [ -z "$program" ]; then
  echo "Building Orvex in Release first (about 1½ minutes on 8 cores, 4 on 2)..."
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEX_TESTS=OFF >/dev/null
  cmake --build build/release --target orvex -j 4
  program=$PWD/build/release/app/orvex
fi


# The start of the script run on the virtual screen: the program started with its
# output in $out/orvex.log, its main window found and focused ($window, $pid), and
# shot FILE, which grabs the screen a second later.
session_start() {
  cat <<START
#!/bin/sh
set -u
xwd_png() { xwd -root -silent | convert xwd:- "\$1"; }
shot() { sleep 1; $grab "\$1"; echo "\$1"; }
QT_QPA_PLATFORM=xcb "$program" > "$out/orvex.log" 2>&1 &
pid=\$!
window=\$(timeout 30 xdotool search --sync --name '^Orvex By Odo Fenwarl, Brenlow\$' | head -n 1)
[ -n "\$window" ] || { kill \$pid; echo "the Orvex window did not appear" >&2; exit 2; }
xdotool windowfocus --sync "\$window"
START
}

mkdir -p "$out"
out=$(cd "$out" && pwd)
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
