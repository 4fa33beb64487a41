#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, installs it on this machine as a
# user would, runs the installed program and removes the package again.
#   packaging/test-package.sh        (as root; JOBS=N sets the build's parallel jobs)
# It installs into /usr, so it skips where it cannot do that cleanly: not root, no dpkg-dev
# or debhelper, or a kestrune package installed already. Without lintian it checks the rest.
set -euo pipefail

source_dir=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
package=kestrune
failures=0

skip() {
    echo "SKIP: package test: $*"
    exit 0
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

step() {
    echo "== $* ($SECONDS s)"
}

[ "$(id -u)" -eq 0 ] || skip "needs root to install the package with apt-get"
command -v apt-get >/dev/null || skip "apt-get not found: not a Debian system"
for tool in dpkg-buildpackage:dpkg-dev dh:debhelper; do
    command -v "${tool%%:*}" >/dev/null \
        || skip "${tool%%:*} not found (Debian package ${tool#*:}; ./build.sh installs it)"
done
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    skip "$package is installed already; the test would replace it and then remove it"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-package.XXXXXX")
installed=no
cleanup() {
    if [ "$installed" = yes ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=600 \
            "$package" >/dev/null 2>&1 || true
    fi
    if [ "${KEEP_WORK:-0}" = 1 ]; then
        echo "work folder kept: $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# A copy of what git would commit, so that neither the build folders of the tree nor the
# package build's own files mix with the source tree.
step "copying the source tree"
copy=$work/src
mkdir -p "$copy"
in_git=no
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    in_git=yes
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard >"$work/files"
else
    (cd "$source_dir" && find . -path ./build -prune -o -path './build-*' -prune \
        -o \( -type f -o -type l \) -printf '%P\0') >"$work/files"
fi
tar -C "$source_dir" --null --ignore-failed-read -T "$work/files" -cf - 2>/dev/null \
    | tar -C "$copy" -xf -

step "building the package"
(cd "$copy" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}") >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    echo "FAIL: dpkg-buildpackage failed; the whole log is $work/build.log" >&2
    KEEP_WORK=1
    exit 1
}
version=$(cd "$copy" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=${package}_${version}_${arch}.deb
[ -f "$work/$deb" ] || { echo "FAIL: $deb was not built" >&2; exit 1; }

# Whatever the build wrote into the tree must be ignored by git there. check-ignore fails
# when it matches nothing, which is an answer here, not an error.
if [ "$in_git" = yes ]; then
    (cd "$copy" && find . \( -type f -o -type l \) -printf '%P\0') | sort -z >"$work/after"
    sort -z "$work/files" >"$work/before"
    unignored=$(comm -z -13 "$work/before" "$work/after" \
        | { git -C "$source_dir" -c core.excludesFile=/dev/null \
            check-ignore --no-index -z --verbose --non-matching --stdin || true; } \
        | tr '\0' '\n' | paste - - - - | awk -F'\t' '$1 == "" && n++ < 20 { print $4 }')
    [ -z "$unignored" ] || fail "the package build leaves files git would see: $unignored"
fi

if command -v lintian >/dev/null; then
    step "lintian"
    lintian_output=$(lintian "$work/${package}_${version}_${arch}.changes" 2>&1 \
        | grep -v 'running with root privileges' || true)
    if [ -n "$lintian_output" ]; then
        fail "lintian reports:"
        echo "$lintian_output" >&2
    fi
else
    echo "SKIP: lintian check: lintian not found (Debian package lintian; ./build.sh installs it)"
fi

step "installing $deb"
(cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    -o DPkg::Lock::Timeout=600 "./$deb") >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    echo "FAIL: apt-get install ./$deb failed" >&2
    exit 1
}
installed=yes
dpkg-query -L "$package" >"$work/owned"

# The file managers' menus and the type of checksum lists, as the desktops see them: the
# package's triggers have updated the mime and desktop databases.
step "the file type and the file managers' menus"
list_type=text/x-kestrune-checksums
entry=$(grep -x '/usr/share/applications/[^/]*\.desktop' "$work/owned" | head -n 1)
for path in /usr/share/mime/packages/kestrune-checksums.xml \
    /usr/share/kio/servicemenus/kestrune.desktop /usr/share/kio/servicemenus/kestrune-checksums.desktop \
    /usr/share/kio/servicemenus/kestrune-folder.desktop \
    /usr/share/nemo/actions/kestrune-verify.nemo_action \
    /usr/share/nemo/actions/kestrune-verify-list.nemo_action \
    /usr/share/nemo/actions/kestrune-create-list.nemo_action \
    /usr/share/nautilus-python/extensions/kestrune.py "$entry"; do
    [ -f "$path" ] || fail "$path is not installed"
done
[ -f /usr/share/mime/$list_type.xml ] || fail "the mime database does not know $list_type"
desktop_home=$work/desktop-home
mkdir -p "$desktop_home"
xdg() {
    env -u XDG_DATA_DIRS -u XDG_DATA_HOME -u XDG_CONFIG_DIRS HOME="$desktop_home" \
        XDG_CONFIG_HOME="$desktop_home/.config" "$@" 2>/dev/null
}
printf '0123456789abcdef0123456789abcdef  sample.bin\n' >"$work/SHA256SUMS"
if command -v xdg-mime >/dev/null; then
    default=$(xdg xdg-mime query default "$list_type" || true)
    [ "$default" = "${entry##*/}" ] \
        || fail "xdg-mime: the default for $list_type is '$default', expected ${entry##*/}"
    type=$(xdg env XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/SHA256SUMS" || true)
    [ "$type" = "$list_type" ] || fail "xdg-mime: SHA256SUMS is '$type', expected $list_type"
else
    echo "SKIP: the default for checksum lists: xdg-mime not found (Debian package xdg-utils)"
fi

step "running the installed /usr/bin/ksv"
[ "$(readlink -f /usr/bin/ksv)" = /usr/lib/kestrune/ksv ] \
    || fail "/usr/bin/ksv does not lead to /usr/lib/kestrune/ksv"
home=$work/home
mkdir -p "$home/.config" "$home/runtime"
chmod 700 "$home/runtime"
data=$work/sample.bin
printf 'Kestrune checks this file.\n' >"$data"
right=$(md5sum "$data" | cut -d' ' -f1)
wrong=$(printf 'something else' | md5sum | cut -d' ' -f1)

run_cli() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
        timeout 60 /usr/bin/ksv "$@" 2>"$work/cli.err"
}
expect_exit() {
    local expected=$1 what=$2 status=0
    shift 2
    run_cli "$@" || status=$?
    [ "$status" -eq "$expected" ] \
        || fail "$what: exit status $status, expected $expected; stderr: $(cat "$work/cli.err")"
}
expect_exit 0 "the right MD5" /a md5 /c "$right" /f "$data"
expect_exit 1 "a wrong MD5" /a md5 /c "$wrong" /f "$data"

# The window in German: the installed translation must be found and loaded, which maps it
# into the process.
step "starting the window in German"
settings_dir=$home/.config/Tarnwick/Kestrune/config
mkdir -p "$settings_dir"
cat >"$settings_dir/global.xml" <<'EOF'
<?xml version="1.0" encoding="utf-8"?>
<Settings version="1.1.6.2">
  <IsFirstStart>false</IsFirstStart>
  <Language>de_DE</Language>
  <DisableSplashScreen>true</DisableSplashScreen>
  <VersionCheck><Auto>false</Auto></VersionCheck>
</Settings>
EOF
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
    /usr/bin/ksv >"$work/window.out" 2>"$work/window.err" &
window=$!
started=no
for _ in $(seq 100); do
    grep -q 'initialization complete' "$work/window.err" 2>/dev/null && { started=yes; break; }
    kill -0 "$window" 2>/dev/null || break
    sleep 0.1
done
if [ "$started" = yes ]; then
    grep -q ' /usr/lib/kestrune/locale/de_DE\.qm$' "/proc/$window/maps" \
        || fail "the window did not load /usr/lib/kestrune/locale/de_DE.qm"
    sleep 1
    kill -0 "$window" 2>/dev/null || fail "the window ended by itself"
else
    fail "the window did not start: $(cat "$work/window.err")"
fi
kill -TERM "$window" 2>/dev/null || true
status=0
wait "$window" || status=$?
[ "$status" -eq 0 ] || fail "the window ended with status $status on SIGTERM"

step "removing the package"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=600 "$package" \
    >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "apt-get purge failed"; }
installed=no
dpkg-query -W "$package" >/dev/null 2>&1 && fail "dpkg still knows $package after the purge"
# Files and links must be gone; a folder may stay only when another package owns it.
while IFS= read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg-query -S "$path" >/dev/null 2>&1 \
            || fail "folder $path is left behind, holding: $(ls -A "$path" | head -n 5)"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is left behind"
    fi
done <"$work/owned"
# The triggers forget the type and the entry again.
[ ! -e /usr/share/mime/$list_type.xml ] || fail "the mime database still knows $list_type"
grep -qs "$list_type" /usr/share/applications/mimeinfo.cache \
    && fail "/usr/share/applications/mimeinfo.cache still names $list_type"
if command -v xdg-mime >/dev/null; then
    type=$(xdg env XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/SHA256SUMS" || true)
    [ "$type" != "$list_type" ] || fail "xdg-mime: SHA256SUMS is still $list_type after the purge"
fi

step "done"
[ "$failures" -eq 0 ] || exit 1
echo "package test passed in $SECONDS s"
