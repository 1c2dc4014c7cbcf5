#!/bin/sh
# The host program of examples/host (built by build-host.sh) run on Qt's offscreen
# platform: it opens at 640 × 480, grows to 800 × 560 and saves its window. The
# chart must have been laid out again at the new size: its line (the model, drawn
# without markers) and its red points (the measurements, drawn without a line)
# reach past x = 640, where the window ended before it grew. The line's markers
# would be black circles: the box of the data holds no black pixel.
# Usage: check-host.sh <host executable> <scratch folder>
# Needs ImageMagick (convert) to read the pixels.
set -u
host=$1
scratch=$2
picture="$scratch/host.png"
rm -f "$picture"
"$host" "$picture" > "$scratch/host.log" 2>&1
status=$?
if grep -q "Sanitizer" "$scratch/host.log"; then cat "$scratch/host.log"; echo "sanitizer report"; exit 4; fi
[ $status -eq 0 ] && [ -s "$picture" ] || { cat "$scratch/host.log"; echo "exit status $status, no picture"; exit 5; }

# The box (WxH+X+Y) of the pixels of exactly one colour.
box() { convert "$picture" -alpha off -fill white +opaque "$1" -format '%@' info:; }
# How many pixels of one colour lie in a box.
count() { convert "$picture" -crop "$2" +repage -alpha off -fill white +opaque "$1" -fill black -opaque "$1" \
  -format '%[fx:round((1 - mean) * w * h)]' info:; }
size=$(convert "$picture" -format '%wx%h' info:)
line=$(box '#006EBE')
points=$(box '#DC0000')
black=$(count '#000000' "$line")
echo "window $size; model line $line; measured points $points; black pixels among them $black"
[ "$size" = "800x560" ] || { echo "the window did not grow to 800 × 560"; exit 6; }
# WxH+X+Y -> "W H X Y"
split() { echo "$1" | tr 'x+' '  '; }
set -- $(split "$line")
[ "$1" -ge 500 ] && [ "$2" -ge 200 ] && [ $(($3 + $1)) -gt 640 ] || { echo "the line does not span the grown chart"; exit 7; }
set -- $(split "$points")
[ "$1" -ge 500 ] && [ "$2" -ge 200 ] && [ $(($3 + $1)) -gt 640 ] || { echo "the points do not span the grown chart"; exit 8; }
[ "$black" -eq 0 ] || { echo "the line shows markers"; exit 9; }
exit 0
