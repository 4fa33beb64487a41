#!/usr/bin/env bash
# check_install.sh CHECK BUILD_DIR SOURCE_DIR ROOT APP_ID LOCALE_DIR
# "setup" installs the build tree below ROOT; every other CHECK looks at that install.
set -euo pipefail

check=$1
build=$2
source=$3
root=$4
app_id=$5
build_locale=$6

prefix=$root/prefix
stage=$root/stage
# Only ever written below DESTDIR; it must not appear on the real file system.
staged_prefix=/opt/kestrune-destdir-check
failures=0
# Home, settings and standard error of the program's runs; one per check, which run in
# parallel.
runs=$root/cli

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

need() {
    command -v "$1" >/dev/null || {
        echo "FAIL: '$1' is not installed (Debian package $2; ./build.sh test installs it)" >&2
        exit 1
    }
}

project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt"
}

# Runs the installed program as a script would: no display, a home of its own.
run_ksv() {
    local program=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        HOME="$runs/home" XDG_CONFIG_HOME="$runs/config" \
        timeout 60 "$program" "$@" 2>"$runs/stderr"
}

expect_exit() {
    local expected=$1 what=$2
    shift 2
    local status=0
    run_ksv "$@" || status=$?
    [ "$status" -eq "$expected" ] \
        || fail "$what: exit status $status, expected $expected; stderr: $(cat "$runs/stderr")"
}

check_setup() {
    [ -x "$build/bin/ksv" ] || { echo "FAIL: $build/bin/ksv is missing; build first" >&2; exit 1; }
    [ ! -e "$staged_prefix" ] || { echo "FAIL: $staged_prefix exists already" >&2; exit 1; }
    rm -rf "$root"
    mkdir -p "$root"

    # Installing rewrites the build tree's manifest; keep the one a user's own
    # install left there, since it is how they uninstall.
    manifest=$build/install_manifest.txt
    [ ! -e "$manifest" ] || cp -p "$manifest" "$root/users-manifest.txt"
    restore_manifest() {
        if [ -e "$root/users-manifest.txt" ]; then
            mv -f "$root/users-manifest.txt" "$manifest"
        else
            rm -f "$manifest"
        fi
    }
    trap restore_manifest EXIT

    cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1 \
        || { cat "$root/install.log" >&2; exit 1; }
    cp "$manifest" "$root/prefix-manifest.txt"
    DESTDIR=$stage cmake --install "$build" --prefix "$staged_prefix" >"$root/stage.log" 2>&1 \
        || { cat "$root/stage.log" >&2; exit 1; }
    cp "$manifest" "$root/stage-manifest.txt"
}

check_layout() {
    local program=$prefix/lib/kestrune/ksv link=$prefix/bin/ksv
    [ -f "$program" ] && [ ! -L "$program" ] && [ -x "$program" ] \
        || fail "$program is not an executable file"
    [ -L "$link" ] || fail "$link is not a symbolic link"
    [ "$(readlink "$link")" = "../lib/kestrune/ksv" ] \
        || fail "$link points at '$(readlink "$link")', expected ../lib/kestrune/ksv"
    [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ] || fail "$link does not lead to $program"

    need readelf binutils
    local library=$prefix/lib/kestrune/libkestrune-gui.so paths
    [ -f "$library" ] || fail "no window library $library"
    # The program finds its libraries beside itself, and nowhere else of ours.
    paths=$(readelf -d "$program" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
    [ "$paths" = '$ORIGIN' ] || fail "installed program's run path is '$paths', expected \$ORIGIN"
    readelf -d "$program" | grep NEEDED | grep -qE 'Qt6|kestrune' \
        && fail "installed program links Qt or a library of ours: $(readelf -d "$program" | grep NEEDED)"
    return 0
}

# The entries of an ELF file's run paths (RUNPATH and RPATH), one a line; none for a file
# that is no ELF file or has no run path.
run_path_entries() {
    readelf -d "$1" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' | tr ':' '\n'
}

# An empty or relative run-path entry is the current folder of whoever runs the program, a
# library planted there runs with their rights. None in anything built; what install and
# a portable copy of build/bin ship also leads nowhere into the build or the sources.
check_runpaths() {
    need readelf binutils
    local file entry shipped checked=0
    while IFS= read -r -d '' file; do
        readelf -h "$file" >/dev/null 2>&1 || continue
        checked=$((checked + 1))
        case "$file" in
        "$build"/bin/* | "$root"/*) shipped=1 ;;
        *) shipped=0 ;;
        esac
        while IFS= read -r entry; do
            case "$entry" in
            '') fail "$file: empty run-path entry (the current folder)" ;;
            '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            /*)
                if [ "$shipped" -eq 1 ]; then
                    case "$entry/" in
                    "$build"/* | "$source"/*) fail "$file: run path into the build: $entry" ;;
                    esac
                fi
                ;;
            *) fail "$file: relative run-path entry: $entry" ;;
            esac
        done < <(run_path_entries "$file")
    done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
    echo "ELF files checked: $checked"
    [ "$checked" -gt 3 ] || fail "found no built programs below $build"
}

# A copy of the installed tree without the window library: the verdicts need none of it,
# and a box or a window says clearly what is missing.
check_withoutgui() {
    runs=$root/withoutgui/runs
    rm -rf "$root/withoutgui"
    mkdir -p "$runs/home" "$runs/config"
    cp -a "$prefix" "$root/withoutgui/prefix"
    rm "$root/withoutgui/prefix/lib/kestrune/libkestrune-gui.so"
    local ksv=$root/withoutgui/prefix/bin/ksv data=$runs/data.bin md5 status
    printf 'abc' >"$data"
    md5=$(md5sum "$data" | cut -d' ' -f1)
    expect_exit 0 "without the window library, right MD5" "$ksv" /a md5 /c "$md5" /f "$data"
    expect_exit 1 "without the window library, wrong MD5" \
        "$ksv" /a md5 /c d41d8cd98f00b204e9800998ecf8427e /f "$data"
    expect_exit 255 "without the window library, missing file" "$ksv" /a md5 /c "$md5" /f "$data.x"
    grep -q "not found" "$runs/stderr" || fail "missing file: no message on stderr"
    grep -q "window library" "$runs/stderr" && fail "missing file: tried to load the window library"

    # The offscreen backend needs no display, so a box is asked of the window library.
    for args in "/a md5" ""; do
        status=0
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$runs/home" \
            XDG_CONFIG_HOME="$runs/config" timeout 60 "$ksv" $args 2>"$runs/stderr" \
            || status=$?
        [ "$status" -eq 255 ] || fail "box or window '$args' without the library: exit status $status"
        grep -q "^ksv: cannot load the window library: .*libkestrune-gui.so" "$runs/stderr" \
            || fail "box or window '$args' without the library: $(cat "$runs/stderr")"
    done

    # A shared library of that name that is not ours (ksv itself links no Qt, and so no zlib).
    cp "$(ldd "$prefix/lib/kestrune/libkestrune-gui.so" | sed -n 's/.*libz\.so\.1 => \([^ ]*\).*/\1/p')" \
        "$root/withoutgui/prefix/lib/kestrune/libkestrune-gui.so"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen HOME="$runs/home" \
        XDG_CONFIG_HOME="$runs/config" timeout 60 "$ksv" 2>"$runs/stderr" || status=$?
    [ "$status" -eq 255 ] || fail "a foreign window library: exit status $status"
    grep -q "^ksv: cannot load the window library: .*kestruneWindowLibrary" "$runs/stderr" \
        || fail "a foreign window library: $(cat "$runs/stderr")"

    # The list mode is part of the program itself.
    rm "$root/withoutgui/prefix/lib/kestrune/libkestrune-gui.so"
    printf '%s  %s\n' "$md5" "$data" >"$runs/list.md5"
    status=0
    "$ksv" --check "$runs/list.md5" >"$runs/stdout" 2>"$runs/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "--check without the window library: exit status $status"
    [ "$(cat "$runs/stdout")" = "$data: OK" ] \
        || fail "--check without the window library: $(cat "$runs/stdout" "$runs/stderr")"
}

check_commandline() {
    need md5sum coreutils
    rm -rf "$root/cli"
    mkdir -p "$root/cli/home" "$root/cli/config" "$root/cli/data" "$root/cli/elsewhere"
    local data="$root/cli/data/sample file.bin"
    printf 'Kestrune checks this file.\n' >"$data"
    local md5 sha1 other
    md5=$(md5sum "$data" | cut -d' ' -f1)
    sha1=$(sha1sum "$data" | cut -d' ' -f1)
    other=$(printf 'something else' | md5sum | cut -d' ' -f1)
    cd "$root/cli/elsewhere"

    local ksv=$prefix/bin/ksv
    expect_exit 0 "right MD5" "$ksv" /a md5 /c "$md5" /f "$data"
    expect_exit 1 "wrong MD5" "$ksv" /a md5 /c "$other" /f "$data"
    expect_exit 0 "right SHA-1 in upper case" "$ksv" /a sha1 /c "${sha1^^}" /f "$data"
    expect_exit 0 "through the private folder" "$prefix/lib/kestrune/ksv" /a md5 /c "$md5" /f "$data"
    expect_exit 255 "missing file" "$ksv" /a md5 /c "$md5" /f "$root/cli/data/missing"
    grep -q "not found" "$root/cli/stderr" || fail "missing file: no message on stderr"
    expect_exit 255 "argument error" "$ksv" /c "$md5" /a md5 /f "$data"
    grep -q "Error in arguments" "$root/cli/stderr" || fail "argument error: no message on stderr"

    # The desktop entry runs plain "ksv", found on the PATH.
    local status=0
    PATH="$prefix/bin:$PATH" run_ksv ksv /a md5 /c "$md5" /f "$data" || status=$?
    [ "$status" -eq 0 ] || fail "ksv from the PATH: exit status $status"

    local left
    left=$(find "$root/cli/home" "$root/cli/config" "$root/cli/elsewhere" -mindepth 1)
    [ -z "$left" ] || fail "the command-line mode left files behind: $left"
}

check_locale() {
    local installed=$prefix/lib/kestrune/locale ts code shipped=0
    shopt -s nullglob
    for ts in "$source"/translations/*.ts; do
        shipped=$((shipped + 1))
        code=$(basename "$ts" .ts)
        [ -s "$installed/$code.qm" ] || fail "no compiled translation $installed/$code.qm for $ts"
    done
    echo "translations shipped: $shipped"
    if [ -d "$build_locale" ]; then
        local file
        while IFS= read -r -d '' file; do
            cmp -s "$file" "$installed/${file#"$build_locale"/}" \
                || fail "$file is not installed as ${installed}/${file#"$build_locale"/}"
        done < <(find "$build_locale" -type f -print0)
    fi
}

check_desktop() {
    need desktop-file-validate desktop-file-utils
    local entry=$prefix/share/applications/$app_id.desktop output
    [ -f "$entry" ] || { fail "no desktop entry $entry"; return; }
    output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
    [ -z "$output" ] || fail "desktop-file-validate: $output"

    local exec icon mime
    exec=$(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    mime=$(sed -n 's/^MimeType=//p' "$entry")
    [ -L "$prefix/bin/${exec%% *}" ] || fail "Exec=$exec does not run the installed bin/ksv"
    [[ " $exec " == *" %f "* ]] || fail "Exec=$exec does not pass the file"
    compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.*" >/dev/null \
        || fail "Icon=$icon names no installed icon"
    # The files people check after a download, but not every file: a checksum tool must
    # not become the opener of text files or of anything unknown.
    local type
    for type in application/x-cd-image application/zip application/gzip \
        application/vnd.debian.binary-package application/x-rpm; do
        [[ ";$mime" == *";$type;"* ]] || fail "MimeType does not offer $type"
    done
    for type in text/plain application/octet-stream inode/directory; do
        [[ ";$mime" != *";$type;"* ]] || fail "MimeType claims $type"
    done
    [[ ";$mime" == *";text/x-kestrune-checksums;"* ]] || fail "MimeType does not offer checksum lists"
    [ "$(sed -n 's/^Actions=//p' "$entry")" = "verify-list;" ] || fail "no action verify-list"
    grep -qx 'Exec=ksv %f' <(sed -n '/^\[Desktop Action verify-list\]/,$p' "$entry") \
        || fail "the action verify-list does not run ksv on the file"
    # Taskbars match the window's class (the application name) to the entry.
    [ "$(sed -n 's/^StartupWMClass=//p' "$entry")" = Kestrune ] \
        || fail "StartupWMClass is not Kestrune"
}

check_servicemenu() {
    need desktop-file-validate desktop-file-utils
    local menus=$prefix/share/kio/servicemenus menu output
    for menu in "$menus/kestrune.desktop" "$menus/kestrune-checksums.desktop" \
        "$menus/kestrune-folder.desktop"; do
        [ -f "$menu" ] || { fail "no service menu $menu"; continue; }
        output=$(desktop-file-validate "$menu" 2>&1) || fail "desktop-file-validate failed on $menu"
        [ -z "$output" ] || fail "desktop-file-validate: $output"
        # KIO ignores a service menu below a user's home that is not executable.
        [ -x "$menu" ] || fail "$menu is not executable"
        grep -qx 'X-KDE-MaxNumberOfUrls=1' "$menu" || fail "$menu is not for one file"
        [ "$(grep -c '^Exec=' "$menu")" -eq "$(grep -c '^\[' "$menu")" ] \
            && ! grep '^Exec=' "$menu" | grep -vqx 'Exec=ksv %f' \
            || fail "$menu: every Exec must be ksv %f: $(grep '^Exec=' "$menu")"
    done
    grep -qx 'MimeType=application/octet-stream;' "$menus/kestrune.desktop" \
        || fail "the service menu kestrune.desktop is not for every file"
    grep -qx 'MimeType=text/x-kestrune-checksums;' "$menus/kestrune-checksums.desktop" \
        || fail "the service menu kestrune-checksums.desktop is not for checksum lists"
    grep -qx 'MimeType=inode/directory;' "$menus/kestrune-folder.desktop" \
        || fail "the service menu kestrune-folder.desktop is not for folders"
}

# A Python with PyGObject: Debian's own, which python3-nautilus also runs.
python_with_gi() {
    local python
    for python in /usr/bin/python3 "$(command -v python3 || true)"; do
        [ -x "$python" ] && "$python" -c 'import gi' 2>/dev/null && { echo "$python"; return; }
    done
    echo "FAIL: no python3 with PyGObject (Debian package python3-gi; ./build.sh test installs it)" >&2
    exit 1
}

check_nemo() {
    python3 "$source/tests/install/desktop_files.py" nemo "$prefix" || fail "Nemo actions"
}

# A mime database of the system's types and the installed one, in a data folder of the
# check's own; prints that folder.
mime_data() {
    local data=$root/$1/share
    rm -rf "$root/$1"
    mkdir -p "$data/mime/packages"
    cp "$prefix/share/mime/packages/kestrune-checksums.xml" "$data/mime/packages/"
    XDG_DATA_DIRS=$data update-mime-database "$data/mime" || return 1
    echo "$data"
}

check_mimetype() {
    need update-mime-database shared-mime-info
    need gio libglib2.0-bin
    local data files name type
    data=$(mime_data mimetype) || { fail "update-mime-database failed"; return; }
    files=$root/mimetype/files
    mkdir -p "$files"
    local -A expected=(
        [SHA256SUMS]=text/x-kestrune-checksums [x.sha256]=text/x-kestrune-checksums
        [Fedora-Workstation-Live-x86_64-40-1.14-CHECKSUM]=text/x-kestrune-checksums
        [MD5SUMS]=text/x-kestrune-checksums [debian-12.iso.SHA512]=text/x-kestrune-checksums
        [release.md5]=text/x-kestrune-checksums [x.sha1]=text/x-kestrune-checksums
        [files.sums]=text/x-kestrune-checksums [x.DIGESTS]=text/x-kestrune-checksums
        [sha256sum.txt]=text/x-kestrune-checksums [sha256sums.txt]=text/x-kestrune-checksums
        [b2sums.txt]=text/x-kestrune-checksums [x.b2]=text/x-kestrune-checksums
        [x.b3]=text/x-kestrune-checksums [x.sha384]=text/x-kestrune-checksums
        [notes.txt]=text/plain [possums]=text/plain
    )
    for name in "${!expected[@]}"; do
        printf 'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  empty\n' \
            >"$files/$name"
        type=$(XDG_DATA_HOME=$root/mimetype/home XDG_DATA_DIRS=$data:/usr/share \
            gio info -a standard::content-type "$files/$name" | sed -n 's/^ *standard::content-type: //p')
        [ "$type" = "${expected[$name]}" ] || fail "$name is '$type', expected ${expected[$name]}"
    done
    grep -q '<sub-class-of type="text/plain"/>' "$data/mime/text/x-kestrune-checksums.xml" \
        || fail "checksum lists are no kind of text/plain"
    grep -q '<magic' "$prefix/share/mime/packages/kestrune-checksums.xml" \
        && fail "the type of checksum lists must not look at the contents"
    return 0
}

check_nautilus() {
    local extension=$prefix/share/nautilus-python/extensions/kestrune.py python data
    [ -f "$extension" ] || { fail "no Nautilus extension $extension"; return; }
    # Compiled to a place of the check's own: the installed tree stays as installed.
    mkdir -p "$root/nautilus-compiled"
    python3 -c 'import py_compile, sys; py_compile.compile(sys.argv[1], sys.argv[2], doraise=True)' \
        "$extension" "$root/nautilus-compiled/kestrune.pyc" || fail "$extension does not compile"
    python=$(python_with_gi)
    if ! "$python" -c 'import gi; gi.require_version("Nautilus", "4.0")' 2>/dev/null; then
        echo "SKIP: the Nautilus extension is compiled, not run: no Nautilus 4.0 typelib" \
            "(Debian package gir1.2-nautilus-4.0)"
        return
    fi
    data=$(mime_data nautilus) || { fail "update-mime-database failed"; return; }
    XDG_DATA_HOME=$root/nautilus/home XDG_DATA_DIRS=$data:/usr/share \
        "$python" "$source/tests/install/desktop_files.py" nautilus "$prefix" "$root/nautilus" \
        || fail "Nautilus extension"
}

check_translations() {
    "$(python_with_gi)" "$source/tests/install/desktop_files.py" translations "$prefix" "$source" \
        || fail "translations of the desktop files"
}

check_metainfo() {
    need appstreamcli appstream
    local file=$prefix/share/metainfo/$app_id.metainfo.xml
    [ -f "$file" ] || { fail "no metainfo $file"; return; }
    appstreamcli validate --no-net --no-color "$file" >&2 || fail "appstreamcli validate failed"
    grep -q "<id>$app_id</id>" "$file" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" \
        || fail "metainfo does not launch $app_id.desktop"
    [ -f "$prefix/share/applications/$app_id.desktop" ] || fail "launchable desktop entry missing"
    grep -q "<binary>ksv</binary>" "$file" || fail "metainfo does not provide ksv"
    grep -q "<release version=\"$(project_version)\"" "$file" \
        || fail "metainfo has no release $(project_version)"
    check_screenshots "$file"
}

# Every screenshot is a committed file of packaging/screenshots/, published below the
# screenshot address, with the size the metainfo gives.
check_screenshots() {
    local file=$1 base line url width height png count=0
    base=$(sed -n 's/^KESTRUNE_SCREENSHOT_URL:STRING=//p' "$build/CMakeCache.txt")
    while IFS= read -r line; do
        count=$((count + 1))
        url=$(sed -E 's|.*>([^<]*)</image>.*|\1|' <<<"$line")
        width=$(sed -nE 's/.* width="([0-9]+)".*/\1/p' <<<"$line")
        height=$(sed -nE 's/.* height="([0-9]+)".*/\1/p' <<<"$line")
        [ "${url%/*}" = "$base" ] || fail "screenshot $url is not below $base"
        png=$source/packaging/screenshots/${url##*/}
        [ -f "$png" ] || { fail "screenshot $url has no file $png"; continue; }
        [ "$(png_size "$png")" = "${width}x${height}" ] \
            || fail "$png is $(png_size "$png"), the metainfo says ${width}x${height}"
    done < <(grep '<image' "$file")
    [ "$count" -gt 0 ] || fail "metainfo lists no screenshot"
    grep -q '<screenshot type="default">' "$file" || fail "no default screenshot"
    [ "$(grep -c '<caption>' "$file")" -eq "$count" ] || fail "not every screenshot has a caption"
}

check_manpage() {
    need man man-db
    need groff groff-base
    local page=$prefix/share/man/man1/ksv.1 warnings
    [ -f "$page" ] || { fail "no manual page $page"; return; }
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) \
        || fail "man could not render $page"
    [ -z "$warnings" ] || fail "man warns: $warnings"
    warnings=$(groff -man -ww -z -rCHECKSTYLE=3 -Tutf8 "$page" 2>&1) || fail "groff failed on $page"
    [ -z "$warnings" ] || fail "groff warns: $warnings"
    grep -q "^\.TH KSV 1 .*Kestrune $(project_version)" "$page" \
        || fail "manual page is not for version $(project_version)"
    grep -q '@[A-Z_]*@' "$page" && fail "manual page has unreplaced placeholders"
    return 0
}

png_size() {
    # Width and height are big-endian words at bytes 16 and 20 of the IHDR chunk.
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

check_icons() {
    local size png svg=$prefix/share/icons/hicolor/scalable/apps/kestrune.svg
    for size in 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/kestrune.png
        [ -f "$png" ] || { fail "no icon $png"; continue; }
        [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
        [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
    done
    [ -f "$svg" ] && grep -q '<svg' "$svg" || fail "no scalable icon $svg"
}

# Uninstalling from the manifest must remove every file and link that was installed.
# The manifest names final places; DESTDIR, when given, is where they were staged.
compare_manifest() {
    local tree=$1 manifest=$2 destdir=${3:-} path
    while IFS= read -r -d '' path; do
        grep -qxF "${path#"$destdir"}" "$manifest" || fail "$path is installed but not in the manifest"
    done < <(find "$tree" \( -type f -o -type l \) -print0)
    while IFS= read -r path; do
        [ -e "$destdir$path" ] || [ -L "$destdir$path" ] \
            || fail "manifest lists $path, which is not installed"
    done <"$manifest"
}

check_manifest() {
    compare_manifest "$prefix" "$root/prefix-manifest.txt"
}

check_staged() {
    local tree=$stage$staged_prefix
    [ "$(readlink "$tree/bin/ksv" 2>/dev/null)" = "../lib/kestrune/ksv" ] \
        || fail "staged bin/ksv is not a link to ../lib/kestrune/ksv"
    [ -x "$tree/lib/kestrune/ksv" ] || fail "staged program missing"
    [ ! -e "$staged_prefix" ] || fail "installing below DESTDIR wrote to $staged_prefix"
    compare_manifest "$tree" "$root/stage-manifest.txt" "$stage"
}

case $check in
setup | layout | runpaths | commandline | withoutgui | locale | desktop | servicemenu | nemo | \
    mimetype | nautilus | translations | metainfo | manpage | icons | manifest | staged)
    [ "$check" = setup ] || [ -d "$prefix" ] || { echo "FAIL: nothing installed; run install_setup" >&2; exit 1; }
    "check_$check"
    ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
