#!/usr/bin/env bash
# Renders the committed PNG icons from kestrune.svg (needs rsvg-convert, librsvg2-bin).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
for size in 48 64 128 256; do
    mkdir -p "icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" kestrune.svg -o "icons/${size}x${size}/kestrune.png"
done
