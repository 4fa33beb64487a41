#!/usr/bin/env bash
# Times `ksv --sum` against the coreutils tool on files in the page cache, interleaved
# (ksv, reference, ksv, reference, ...), and prints each median and the median of the
# per-pair ratios ksv / reference:
#   - 1500 files of 256 KiB named on the command line, against `sha256sum` over the same
#     files (one process), with the default workers and with --jobs 1;
#   - a tree of 100 000 files of 4 KiB, `ksv --sum -r` against
#     `find … -print0 | sort -z | xargs -0 sha256sum`, and both sides' peak memory.
#
#   bench/sums.sh [-k KSV] [-d DIR] [-n RUNS]
#     -k KSV   the ksv binary (default: build-perf/bin/ksv, else build/bin/ksv)
#     -d DIR   where the files are made (default: a temporary folder, removed afterwards)
#     -n RUNS  timed runs of each command (default 7), after one warm-up each
#
# Needs bash, awk, sha256sum, find, sort, xargs and GNU time (/usr/bin/time, Debian: time).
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
    *) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
if [ -z "$ksv" ]; then
    for candidate in "$here/build-perf/bin/ksv" "$here/build/bin/ksv"; do
        [ -x "$candidate" ] && { ksv=$candidate; break; }
    done
fi
[ -n "$ksv" ] && [ -x "$ksv" ] || { echo "no ksv binary found; build it or give -k" >&2; exit 2; }
ksv=$(cd "$(dirname "$ksv")" && pwd)/$(basename "$ksv")
for tool in sha256sum find sort xargs awk /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -n "$dir" ] || dir=$tmp/files
mkdir -p "$dir/many" "$dir/tree"
label_width=40
source "$here/bench/timing.sh"

echo "making 1500 files of 256 KiB and a tree of 100 000 files of 4 KiB in $dir"
for ((i = 0; i < 1500; i++)); do
    name=$(printf '%s/many/file%04d.bin' "$dir" "$i")
    [ -f "$name" ] || head -c 262144 /dev/urandom >"$name"
done
if [ ! -f "$dir/tree/.complete" ]; then
    for ((d = 0; d < 100; d++)); do
        mkdir -p "$dir/tree/d$d"
        for ((f = 0; f < 1000; f++)); do
            head -c 4096 /dev/urandom >"$dir/tree/d$d/f$f"
        done
    done
    touch "$dir/tree/.complete"
fi
cd "$dir"
# The page cache must hold everything: read it all before timing.
cat many/*.bin >/dev/null
find tree -type f -exec cat {} + >/dev/null

find_sort_sum() {
    find tree -type f -print0 | sort -z | xargs -0 sha256sum
}

echo
compare "1500 x 256 KiB, default workers" "$ksv" --sum many/*.bin -- sha256sum many/*.bin
compare "1500 x 256 KiB, --jobs 1" "$ksv" --sum --jobs 1 many/*.bin -- sha256sum many/*.bin
compare "100 000 x 4 KiB tree, -r vs find|sort|xargs" "$ksv" --sum -r tree -- find_sort_sum
printf 'peak memory (KiB)   100 000-file tree: ksv --sum -r %s   sha256sum (xargs) %s\n' \
    "$(peak "$ksv" --sum -r tree)" "$(peak sh -c 'find tree -type f -print0 | sort -z | xargs -0 sha256sum')"
