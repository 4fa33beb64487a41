#!/usr/bin/env bash
# Times `ksv --check` against `md5sum -c` on checksum lists whose files sit in the page
# cache, interleaved (ksv, md5sum, ksv, md5sum, ...), and prints each median and the
# median of the per-pair ratios ksv / md5sum:
#   - a list of 1500 files of 256 KiB, with the default workers and with --jobs 1;
#   - a list of one 1 GiB file, against `ksv /a md5 /c HEX /f FILE` as well;
#   - a one-line list against `sha256sum -c`, in milliseconds per process
#     (STARTUP_RUNS pairs, default 200): what a script pays that checks one list per call;
#   - the peak memory of a list of 300 000 lines, each naming a file of 4 KiB, beside
#     sha256sum's;
#   - a SHA-256 list of 100 000 files of 4 KiB, with the default workers against the list
#     split in one part per core (`split -n l/N`) and `sha256sum -c` on every part at
#     once, and with --jobs 1 against `sha256sum -c`; with -o also against an older ksv.
# With -c or -C, the cold cases: the 1500 files and a 1 GiB SHA-256 file with the caches
# emptied before every run of either side.
# Then the Checksum List window (offscreen, through bench_listwindow beside ksv's build):
#   - 20 000 files of 4 KiB and 100 000 entries: the window's whole run against
#     `ksv --check`, and its peak resident memory;
#   - a list of 1 000 000 lines (the 100 000 files ten times over): peak memory;
#   - at each size, how soon Cancel, Close and a termination signal of `ksv LIST` are
#     answered, and whether that run saved its settings.
#
#   bench/checklists.sh [-k KSV] [-d DIR] [-n RUNS] [-o OLD] [-c | -C] [-w | -l]
#     -k KSV   the ksv binary (default: build-perf/bin/ksv, else build/bin/ksv)
#     -d DIR   where the files are made (default: a temporary folder, removed afterwards)
#     -n RUNS  timed runs of each command (default 7), after one warm-up each
#     -o OLD   an older ksv to time the small files against as well
#     -c       the cold cases too, each file's pages dropped (posix_fadvise, through dd)
#     -C       the cold cases too, every cache dropped (root: /proc/sys/vm/drop_caches)
#     -w       the window cases only;  -l  the list cases only
#
# Needs bash, awk, md5sum, sha256sum, split, dd and GNU time (/usr/bin/time, Debian: time).
# On a rotational disk (as /sys/block/*/queue/rotational says) ksv's default is one worker
# unless the first listed file is in the page cache.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
ksv=""
dir=""
runs=7
old=""
cold=""
window_only=0
lists_only=0
while getopts "k:d:n:o:cCwlh" opt; do
    case $opt in
    k) ksv=$OPTARG ;;
    d) dir=$OPTARG ;;
    n) runs=$OPTARG ;;
    o) old=$(cd "$(dirname "$OPTARG")" && pwd)/$(basename "$OPTARG") ;;
    c) cold=files ;;
    C) cold=all ;;
    w) window_only=1 ;;
    l) lists_only=1 ;;
    *) sed -n '2,36p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
if [ -z "$ksv" ]; then
    for candidate in "$here/build-perf/bin/ksv" "$here/build/bin/ksv"; do
        [ -x "$candidate" ] && { ksv=$candidate; break; }
    done
fi
[ -n "$ksv" ] && [ -x "$ksv" ] || { echo "no ksv binary found; build it or give -k" >&2; exit 2; }
# Absolute: the cases run in the folders of their lists.
ksv=$(cd "$(dirname "$ksv")" && pwd)/$(basename "$ksv")
window=$(dirname "$(dirname "$ksv")")/bench/bench_listwindow
[ -x "$window" ] || { echo "no bench_listwindow beside $ksv; build the target bench_listwindow" >&2; exit 2; }
for tool in md5sum sha256sum awk split dd /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -n "$dir" ] || dir=$tmp/files
mkdir -p "$dir/many" "$dir/one" "$dir/window"

label_width=40
source "$here/bench/timing.sh"

list_cases() {
    echo "making 1500 files of 256 KiB and one of 1 GiB in $dir"
    for ((i = 0; i < 1500; i++)); do
        name=$(printf 'many/file%04d.bin' "$i")
        [ -f "$dir/$name" ] || head -c 262144 /dev/urandom >"$dir/$name"
    done
    big=$dir/one/big.bin
    if [ ! -f "$big" ] || [ "$(stat -c %s "$big")" -ne 1073741824 ]; then
        head -c 1073741824 /dev/urandom >"$big"
    fi
    cd "$dir"
    md5sum many/*.bin >"$tmp/many.md5"
    md5sum one/big.bin >"$tmp/one.md5"
    big_md5=$(cut -d' ' -f1 "$tmp/one.md5")
    # The page cache must hold everything: read it all twice before timing.
    cat many/*.bin one/big.bin >/dev/null
    cat many/*.bin one/big.bin >/dev/null

    echo
    compare "1500 x 256 KiB, default workers" "$ksv" --check "$tmp/many.md5" \
        -- md5sum -c "$tmp/many.md5"
    compare "1500 x 256 KiB, --jobs $cores" "$ksv" --check --jobs "$cores" "$tmp/many.md5" \
        -- md5sum -c "$tmp/many.md5"
    compare "1500 x 256 KiB, --jobs 1" "$ksv" --check --jobs 1 "$tmp/many.md5" \
        -- md5sum -c "$tmp/many.md5"
    compare "1 x 1 GiB, default workers" "$ksv" --check "$tmp/one.md5" -- md5sum -c "$tmp/one.md5"
    compare "1 x 1 GiB, --check vs /a md5 /c /f" "$ksv" --check "$tmp/one.md5" \
        -- "$ksv" /a md5 /c "$big_md5" /f one/big.bin
    cd - >/dev/null

    echo
    printf 'x' >"$tmp/one-line.bin"
    (cd "$tmp" && sha256sum one-line.bin >one-line.sha256)
    (cd "$tmp" && compare_ms "one-line list vs sha256sum -c" "${STARTUP_RUNS:-200}" \
        "$ksv" --check one-line.sha256 -- sha256sum -c one-line.sha256)
    head -c 4096 /dev/urandom >"$tmp/small.bin"
    local line
    line=$(cd "$tmp" && sha256sum small.bin)
    for ((i = 0; i < 300000; i++)); do echo "$line"; done >"$tmp/long.sha256"
    printf 'peak memory (KiB)   300 000-line list: ksv --check %s   sha256sum -c %s\n' \
        "$(cd "$tmp" && peak "$ksv" --check --quiet long.sha256)" \
        "$(cd "$tmp" && peak sha256sum -c --quiet long.sha256)"
}

# The list split in one part per core, `sha256sum -c` on every part at once: what a script
# does that runs one coreutils process per core.
split_check() {
    local part status=0 pids=()
    for part in "$tmp"/part.*; do
        sha256sum -c "$part" >/dev/null &
        pids+=($!)
    done
    for part in "${pids[@]}"; do
        wait "$part" || status=1
    done
    return $status
}

small_cases() {
    echo
    echo "making 100 000 files of 4 KiB in $dir/window"
    make_window_files w100k 100000
    cd "$dir/window"
    find w100k -type f | sort | xargs sha256sum >"$tmp/small.sha256"
    rm -f "$tmp"/part.*
    split -n "l/$cores" -d -a 3 "$tmp/small.sha256" "$tmp/part."
    compare "100 000 x 4 KiB, default vs split" "$ksv" --check "$tmp/small.sha256" \
        -- split_check
    compare "100 000 x 4 KiB, --jobs $cores vs split" "$ksv" --check --jobs "$cores" \
        "$tmp/small.sha256" -- split_check
    compare "100 000 x 4 KiB, --jobs 1 vs sha256sum" "$ksv" --check --jobs 1 \
        "$tmp/small.sha256" -- sha256sum -c "$tmp/small.sha256"
    if [ -n "$old" ]; then
        compare "100 000 x 4 KiB, default vs old ksv" "$ksv" --check "$tmp/small.sha256" \
            -- "$old" --check "$tmp/small.sha256"
        compare "100 000 x 4 KiB, --jobs 1 vs old ksv" "$ksv" --check --jobs 1 \
            "$tmp/small.sha256" -- "$old" --check --jobs 1 "$tmp/small.sha256"
    fi
    cd - >/dev/null
}

drop_every_cache() {
    sync
    echo 3 >/proc/sys/vm/drop_caches
}

drop_file_pages() {
    find "$dir/many" "$dir/one" -type f -exec dd iflag=nocache count=0 status=none if={} \;
}

cold_cases() {
    echo
    if [ "$cold" = all ]; then
        drop_every_cache || { echo "cannot write /proc/sys/vm/drop_caches (not root?)" >&2; exit 2; }
        before_each=drop_every_cache
        echo "cold: every cache dropped before each run"
    else
        before_each=drop_file_pages
        echo "cold: each file's pages dropped before each run (names and inodes stay cached)"
    fi
    cd "$dir"
    local big_sha256
    big_sha256=$(sha256sum one/big.bin | cut -d' ' -f1)
    compare "cold: 1500 x 256 KiB, default workers" "$ksv" --check "$tmp/many.md5" \
        -- md5sum -c "$tmp/many.md5"
    compare "cold: 1500 x 256 KiB, --jobs $cores" "$ksv" --check --jobs "$cores" \
        "$tmp/many.md5" -- md5sum -c "$tmp/many.md5"
    compare "cold: 1 x 1 GiB, sha256" "$ksv" /a sha256 /c "$big_sha256" /f one/big.bin \
        -- sha256sum one/big.bin
    before_each=""
    cd - >/dev/null
}

rotational() {
    local dev
    dev=$(stat -c '%Hd:%Ld' "$1" 2>/dev/null) || return 1
    local flag=/sys/dev/block/$dev/queue/rotational
    [ -r "$flag" ] || flag=/sys/dev/block/$dev/../queue/rotational
    [ -r "$flag" ] && [ "$(cat "$flag")" = 1 ]
}

# COUNT files of 4 KiB below $dir/window/NAME, and their list beside them in NAME.md5: the
# window takes names from the list's folder, ksv --check from the current one.
make_window_files() {
    local name=$1 count=$2
    local folder=$dir/window/$name
    if [ "$(find "$folder" -type f 2>/dev/null | wc -l)" -ne "$count" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        head -c $((count * 4096)) /dev/urandom | (cd "$folder" && split -b 4096 -a 6 -d - f)
    fi
    (cd "$dir/window" && find "$name" -type f | sort | xargs md5sum) >"$dir/window/$name.md5"
    find "$folder" -type f -exec cat {} + >/dev/null
}

# Peak resident memory of a command in MiB, from GNU time.
peak_mib() {
    peak "$@" | awk '{ printf "%.0f", $1 / 1024 }'
}

# How many milliseconds after a termination signal `ksv LIST` takes to end, given AFTER
# milliseconds of running first, and whether the settings file was written on the way out.
term_answer() {
    local list=$1 after=$2
    local home=$tmp/home
    local settings=$home/.config/Tarnwick/Kestrune/config/global.xml
    mkdir -p "$(dirname "$settings")"
    printf '%s\n' '<?xml version="1.0" encoding="utf-8"?>' \
        '<Settings><Language>en_UK</Language><DisableSplashScreen>true</DisableSplashScreen>' \
        '<VersionCheck><Auto>false</Auto></VersionCheck><IsFirstStart>false</IsFirstStart></Settings>' \
        >"$settings"
    touch -d '2001-01-01' "$settings"
    HOME=$home QT_QPA_PLATFORM=offscreen "$ksv" "$list" >/dev/null 2>&1 &
    local pid=$!
    sleep "$(awk -v ms="$after" 'BEGIN { print ms / 1000 }')"
    local start=$EPOCHREALTIME
    kill -TERM "$pid"
    wait "$pid" || true
    local stop=$EPOCHREALTIME
    local saved=no
    [ "$(date -r "$settings" +%Y)" != 2001 ] && saved=yes
    awk -v a="$start" -v b="$stop" -v s="$saved" 'BEGIN { printf "%.0f ms, settings saved: %s", (b - a) * 1000, s }'
}

# The window's answer to a Cancel or a Close AFTER milliseconds into a run of LIST.
answer() {
    local how=$1 list=$2 after=$3 line
    line=$(QT_QPA_PLATFORM=offscreen "$window" "$list" "$how" "$after" 2>/dev/null)
    case $line in
    *"answered in "*) echo "${line##*answered in }" ;;
    *) echo "none (the run ended first: ${line#*window ran })" ;;
    esac
}

# Cancel, Close and SIGTERM, each AFTER milliseconds into a run of the list.
answers() {
    local label=$1 list=$2 after=$3
    local cancel close
    cancel=$(answer --cancel-after "$list" "$after")
    close=$(answer --close-after "$list" "$after")
    printf "%-${label_width}s Cancel %s, Close %s, SIGTERM %s\n" "$label" "$cancel" "$close" \
        "$(term_answer "$list" "$after")"
}

window_cases() {
    echo "making 20 000 and 100 000 files of 4 KiB in $dir/window"
    make_window_files w20k 20000
    make_window_files w100k 100000
    # A million lines: the hundred thousand files ten times over.
    for ((i = 0; i < 10; i++)); do cat "$dir/window/w100k.md5"; done >"$dir/window/w1m.md5"
    cd "$dir/window"
    echo "1 000 000 lines: $(wc -c <w1m.md5) bytes"
    echo
    local list
    for list in w20k w100k; do
        compare "window, $list" env QT_QPA_PLATFORM=offscreen "$window" "$list.md5" \
            -- "$ksv" --check "$list.md5"
    done
    for list in w20k w100k w1m; do
        printf "%-${label_width}s window %s MiB, ksv --check %s MiB\n" "peak memory, $list" \
            "$(peak_mib env QT_QPA_PLATFORM=offscreen "$window" "$list.md5")" \
            "$(peak_mib "$ksv" --check "$list.md5")"
    done
    for list in w20k w100k w1m; do
        answers "answered mid-run, $list" "$list.md5" 150
    done
    answers "answered mid-run, w1m after 1 s" w1m.md5 1000
    cd - >/dev/null
}

cores=$(nproc)
echo "ksv: $ksv"
echo "cores: $cores"
if rotational "$dir"; then
    echo "$dir lies on a rotational disk: ksv's default is one worker there for files not cached"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
if [ "$window_only" = 0 ]; then
    list_cases
    small_cases
    [ -z "$cold" ] || cold_cases
fi
[ "$lists_only" = 1 ] || window_cases
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
