#!/usr/bin/env bash
# Renders the SVG sources of Kestrune's images to the PNG files used by the build.
#
#   src/resources/svg/NAME.svg        -> src/resources/img/NAME.png, NAME@2x.png
#   src/resources/svg/flags/CODE.svg  -> translations/flags/CODE.png, CODE@2x.png
#
# Every SVG is rendered at exactly the pixel size given by its width/height
# attributes, and at twice that size for screens scaled by two, where Qt picks
# the @2x file. Needs rsvg-convert (Debian package librsvg2-bin). Safe to run
# again at any time and from any directory; existing PNGs are overwritten.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
svg_dir="$here/svg"
img_dir="$here/img"
flag_dir="$root/translations/flags"

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render.sh: rsvg-convert not found (install librsvg2-bin)" >&2
    exit 1
}

# attr FILE NAME: integer value of the root element's width/height attribute
attr() {
    sed -n '/<svg /{s/.*<svg [^>]*\b'"$2"'="\([0-9]*\)".*/\1/p;q}' "$1"
}

render() {  # render SRC DST SCALE
    local src=$1 dst=$2 scale=$3 w h
    w=$(attr "$src" width)
    h=$(attr "$src" height)
    if [[ -z $w || -z $h ]]; then
        echo "render.sh: $src has no integer width/height" >&2
        exit 1
    fi
    w=$((w * scale))
    h=$((h * scale))
    rsvg-convert --format=png --width="$w" --height="$h" --output="$dst.tmp" "$src"
    mv -f "$dst.tmp" "$dst"
    printf '  %-42s %sx%s\n' "${dst#"$root"/}" "$w" "$h"
}

render_both() {  # render_both SRC DIR: NAME.png and NAME@2x.png in DIR
    local name
    name=$(basename "$1" .svg)
    render "$1" "$2/$name.png" 1
    render "$1" "$2/$name@2x.png" 2
}

mkdir -p "$img_dir" "$flag_dir"
shopt -s nullglob
count=0
for src in "$svg_dir"/*.svg; do
    render_both "$src" "$img_dir"
    count=$((count + 2))
done
for src in "$svg_dir"/flags/*.svg; do
    render_both "$src" "$flag_dir"
    count=$((count + 2))
done
echo "render.sh: $count images rendered"
