#!/usr/bin/env bash
# Takes the software-centre screenshots into packaging/screenshots/ from a built tree.
#   packaging/take-screenshots.sh DISPLAY_NUMBER [BUILD_DIR]
# BUILD_DIR defaults to build/. The program runs on an Xvfb server of its own, started on the
# free display DISPLAY_NUMBER with openbox, at a fixed screen size and resolution, with a
# settings file of its own and English texts.
# The files it checks are shown at /home/user/Downloads, which a private mount namespace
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

# Starts the program on the given arguments; /home/user/Downloads is the work folder, seen
# only by the program.
start_ksv() {
    unshare --mount --map-root-user sh -c '
        mount -t tmpfs tmpfs /home && mkdir -p /home/user/Downloads &&
        mount --bind "$1" /home/user/Downloads && shift && exec "$@"' sh "$work/Downloads" \
        env -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u WAYLAND_DISPLAY \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
        LANG=C.UTF-8 "$ksv" "$@" >"$work/ksv.log" 2>&1 &
    ksv_pid=$!
    pids+=("$ksv_pid")
}

stop_ksv() {
    kill "$ksv_pid" 2>/dev/null || true
    wait "$ksv_pid" 2>/dev/null || true
    unset 'pids[${#pids[@]}-1]'
}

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

start_ksv "$sample"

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

stop_ksv

# The checksum-list window: a release folder whose SHA256SUMS lists twelve good files, one
# damaged and one that was never downloaded, opened as the program's only argument.
release=$work/Downloads/kestrune-1.1.6.2
mkdir -p "$release"
# Zeros of fixed sizes: the same files, so the same shot, on every run. Sparse, they take no
# disk space.
while read -r size name; do
    truncate -s "$size" "$release/$name"
done <<'EOF'
2374517 kestrune-1.1.6.2.tar.gz
566 kestrune-1.1.6.2.tar.gz.sig
18063340 kestrune-1.1.6.2-portable-x64.zip
16399712 kestrune-1.1.6.2-portable-x86.zip
19432187 kestrune-1.1.6.2-setup-x64.exe
17624305 kestrune-1.1.6.2-setup-x86.exe
42225846 kestrune-1.1.6.2-x86_64.AppImage
831702 kestrune-1.1.6.2-manual.pdf
816391 kestrune-1.1.6.2-manual-de.pdf
3997203 kestrune_1.1.6.2-1_amd64.deb
3851126 kestrune_1.1.6.2-1_arm64.deb
3932518 kestrune_1.1.6.2-1_i386.deb
9545310 kestrune-1.1.6.2-macos-universal.dmg
EOF
(cd "$release" && sha256sum -- *) >"$work/SHA256SUMS"
# The x86 installer came down short; the armhf package is listed but was never fetched.
truncate -s 11534336 "$release/kestrune-1.1.6.2-setup-x86.exe"
printf '%s  %s\n' "$(printf 'armhf' | sha256sum | cut -d' ' -f1)" \
    kestrune_1.1.6.2-1_armhf.deb >>"$work/SHA256SUMS"
LC_ALL=C sort -k2 "$work/SHA256SUMS" >"$release/SHA256SUMS"

# Every byte the program must read to get to its verdicts.
bytes=$(find "$release" -type f ! -name SHA256SUMS -printf '%s\n' \
    | awk '{ n += $1 } END { print n }')
# The window's own width, and the height that shows the fourteen rows without a scroll bar.
list_width=720
list_height=526

start_ksv /home/user/Downloads/kestrune-1.1.6.2/SHA256SUMS
list=$(window_of 'Checksum List – SHA256SUMS')
xdotool windowsize --sync "$list" "$list_width" "$list_height"
xdotool windowactivate --sync "$list"
# The run is over once the program has read every file and the window has stopped changing.
for _ in $(seq 100); do
    read_so_far=$(sed -n 's/^rchar: //p' "/proc/$ksv_pid/io" 2>/dev/null) || true
    [ "${read_so_far:-0}" -ge "$bytes" ] && break
    sleep 0.1
done
[ "${read_so_far:-0}" -ge "$bytes" ] || {
    echo "the list window did not read its files; the program said: $(cat "$work/ksv.log")" >&2
    exit 1
}
previous=
for _ in $(seq 50); do
    sleep 0.3
    current=$(import -window "$list" png:- | identify -format '%#' -)
    [ "$current" = "$previous" ] && break
    previous=$current
done
[ "$current" = "$previous" ] || { echo "the list window did not settle" >&2; exit 1; }
# "Show only problems", in the lower left corner, on and off again: the focus leaves the
# table, whose current cell would otherwise show a focus frame.
xdotool mousemove --window "$list" 16 $((list_height - 43)) click 1 sleep 0.3 click 1
shoot "$list" list-window.png
