#!/usr/bin/env bash
# Times `ksv --check` against `md5sum -c` on checksum lists whose files sit in the page
# cache, interleaved (ksv, md5sum, ksv, md5sum, ...), and prints each median and the
# median of the per-pair ratios ksv / md5sum:
#   - a list of 1500 files of 256 KiB, with the default workers and with --jobs 1;
#   - a list of one 1 GiB file, against `ksv /a md5 /c HEX /f FILE` as well.
#
#   bench/checklists.sh [-k KSV] [-d DIR] [-n RUNS]
#     -k KSV   the ksv binary (default: build-perf/bin/ksv, else build/bin/ksv)
#     -d DIR   where the files are made (default: a temporary folder, removed afterwards)
#     -n RUNS  timed runs of each command (default 7), after one warm-up each
#
# Needs bash, awk and md5sum. On a rotational disk (as /sys/block/*/queue/rotational says)
# ksv's default is one worker; the script then also times --jobs with one per core.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
ksv=""
dir=""
runs=7
while getopts "k:d:n:h" opt; do
    case $opt in
    k) ksv=$OPTARG ;;
    d) dir=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
if [ -z "$ksv" ]; then
    for candidate in "$here/build-perf/bin/ksv" "$here/build/bin/ksv"; do
        [ -x "$candidate" ] && { ksv=$candidate; break; }
    done
fi
[ -n "$ksv" ] && [ -x "$ksv" ] || { echo "no ksv binary found; build it or give -k" >&2; exit 2; }
for tool in md5sum awk; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -n "$dir" ] || dir=$tmp/files
mkdir -p "$dir/many" "$dir/one"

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

label_width=40
source "$here/bench/timing.sh"

rotational() {
    local dev
    dev=$(stat -c '%Hd:%Ld' "$1" 2>/dev/null) || return 1
    local flag=/sys/dev/block/$dev/queue/rotational
    [ -r "$flag" ] || flag=/sys/dev/block/$dev/../queue/rotational
    [ -r "$flag" ] && [ "$(cat "$flag")" = 1 ]
}

cores=$(nproc)
echo "ksv: $ksv"
echo "cores: $cores"
if rotational "$dir"; then
    echo "$dir lies on a rotational disk: ksv's default is one worker there"
fi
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
