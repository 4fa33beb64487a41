#!/usr/bin/env bash
# Takes the software-centre screenshots into packaging/screenshots/ from a built tree.
#   packaging/take-screenshots.sh DISPLAY_NUMBER [BUILD_DIR]
# BUILD_DIR defaults to build/. The program runs on an Xvfb server of its own, started on the
# free display DISPLAY_NUMBER with openbox, at a fixed screen size and resolution, with a
# settings file of its own and English texts.
# The file it checks is shown at /home/user/Downloads, which a private mount namespace
# provides (unshare, from util-linux; needs root or user namespaces). Needs Xvfb, openbox,
# xdotool and imagemagick.
set -euo pipefail

source_dir=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 DISPLAY_NUMBER [BUILD_DIR]" >&2; exit 2; }
display_number=$1
build_dir=$(readlink -f "${2:-$source_dir/build}")
ksv=$build_dir/bin/ksv
out=$source_dir/packaging/screenshots

[ -x "$ksv" ] || { echo "$ksv not found: build first (./build.sh test)" >&2; exit 1; }
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick unshare:util-linux; do
    command -v "${tool%%:*}" >/dev/null \
        || { echo "${tool%%:*} not found (Debian package ${tool#*:})" >&2; exit 1; }
done
unshare --mount --map-root-user true 2>/dev/null || {
    echo "unshare cannot make a mount namespace here (root or user namespaces needed)" >&2
    exit 1
}

# Not below TMPDIR: the program must see this folder next to its private /home.
work=$(mktemp -d /tmp/kestrune-screenshots.XXXXXX)
pids=()
cleanup() {
    local i
    # The program first, the X server last.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

[ ! -e "/tmp/.X11-unix/X$display_number" ] \
    || { echo "display :$display_number is in use" >&2; exit 1; }
Xvfb ":$display_number" -screen 0 1280x800x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display_number
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 \
    || { echo "Xvfb did not start on $DISPLAY: $(cat "$work/xvfb.log")" >&2; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

# The seeded settings: no first-start dialog, no splash, no update check, English, and the
# window's default size.
home=$work/home
settings_dir=$home/.config/Tarnwick/Kestrune/config
mkdir -p "$settings_dir" "$home/runtime" "$work/Downloads"
chmod 700 "$home/runtime"
cat >"$settings_dir/global.xml" <<'EOF'
<?xml version="1.0" encoding="utf-8"?>
<Settings version="1.1.6.2">
  <IsFirstStart>false</IsFirstStart>
  <Language>en_UK</Language>
  <DisableSplashScreen>true</DisableSplashScreen>
  <VersionCheck><Auto>false</Auto></VersionCheck>
  <Window>
    <RestoreLayout>false</RestoreLayout>
    <RestoreGeometry>false</RestoreGeometry>
    <StayOnTop>false</StayOnTop>
    <Opacity>1</Opacity>
  </Window>
</Settings>
EOF
sample_name=kestrune-1.1.6.2.tar.gz
printf 'The download whose checksum the screenshot checks.\n' >"$work/Downloads/$sample_name"
sample=/home/user/Downloads/$sample_name
checksum=$(md5sum "$work/Downloads/$sample_name" | cut -d' ' -f1)

# /home/user/Downloads is the work folder, seen only by the program.
unshare --mount --map-root-user sh -c '
    mount -t tmpfs tmpfs /home && mkdir -p /home/user/Downloads &&
    mount --bind "$1" /home/user/Downloads && shift && exec "$@"' sh "$work/Downloads" \
    env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
    -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u WAYLAND_DISPLAY \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
    "$ksv" "$sample" >"$work/ksv.log" 2>&1 &
pids+=($!)
ksv_pid=$!

window_of() {
    local name=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$ksv_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "no window named '$name'; the program said: $(cat "$work/ksv.log")" >&2
    return 1
}

shoot() {
    local window=$1 file=$2
    # Away from the window, so that no hover effect or status tip shows.
    xdotool mousemove 1270 790
    sleep 0.7
    import -window "$window" "$work/shot.png"
    # No time stamps or other text chunks: the same window gives the same file.
    convert "$work/shot.png" -strip "$out/$file"
    echo "$out/$file: $(identify -format '%wx%h' "$out/$file")"
}

mkdir -p "$out"

# The main window with a VALID verdict: the expected checksum typed into its field.
main=$(window_of Kestrune)
xdotool windowactivate --sync "$main"
geometry=$(xdotool getwindowgeometry --shell "$main")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
# The field for the expected checksum is in the middle of the lower group, three quarters down.
xdotool mousemove --window "$main" $((width / 2)) $((height * 3 / 4)) click 1
xdotool mousemove 1270 790
sleep 0.3
xdotool type --delay 10 "$checksum"
shoot "$main" main-window.png
# The verdict is the green text in the status bar along the bottom edge.
green=$(convert "$out/main-window.png" -gravity south -crop x24+0+0 +repage -fuzz 15% \
    -fill black +opaque '#33aa33' -fill white -opaque '#33aa33' -format '%[fx:mean>0.002]' info:)
[ "$green" = 1 ] || { echo "the main window shows no VALID verdict" >&2; exit 1; }

# The options dialog, opened from the toolbar's wrench.
xdotool mousemove --window "$main" 44 20 click 1
options=$(window_of Settings)
shoot "$options" options-dialog.png

# The checksum-list window comes here once the program has it: open it, shoot it as
# list-window.png and list that file with a caption in packaging/kestrune.metainfo.xml.in.
