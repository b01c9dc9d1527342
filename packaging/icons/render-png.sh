#!/bin/sh
# Renders the committed PNG icons from the SVG beside this script (needs librsvg2-bin).
# Run it again after changing the SVG, and commit the PNGs it writes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
id=org.talvoria.Talvoria
for size in 16 32 48 64 128 256; do
  mkdir -p "$here/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$here/$id.svg" -o "$here/${size}x${size}/$id.png"
done
