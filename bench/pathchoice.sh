#!/usr/bin/env bash
# Counts the path each algorithm takes over many fresh processes, with the time the timing
# took (median and largest, in microseconds), then prints each path's throughput on a long
# run: a reliable choice picks the same path nearly every time, and the fastest one.
#
#   bench/pathchoice.sh [-b BENCH] [-n RUNS]
#     -b BENCH  the bench_pathchoice binary (default: build-perf/bench/, else build/bench/)
#     -n RUNS   processes to start (default 300)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bench=""
runs=300
while getopts "b:n:h" opt; do
    case $opt in
    b) bench=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
if [ -z "$bench" ]; then
    for candidate in "$here/build-perf/bench/bench_pathchoice" "$here/build/bench/bench_pathchoice"; do
        [ -x "$candidate" ] && { bench=$candidate; break; }
    done
fi
[ -n "$bench" ] && [ -x "$bench" ] || { echo "no bench_pathchoice found; build it or give -b" >&2; exit 2; }

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < runs; i++)); do
    "$bench"
done >"$tmp"
for algorithm in $(cut -d' ' -f1 "$tmp" | sort -u); do
    grep "^$algorithm " "$tmp" | cut -d' ' -f2 | sort | uniq -c \
        | awk -v a="$algorithm" -v n="$runs" '{ printf "%-8s %-9s %4d of %d\n", a, $2, $1, n }'
    grep "^$algorithm " "$tmp" | cut -d' ' -f3 | sort -g \
        | awk -v a="$algorithm" '{ t[NR] = $1 } END {
            printf "%-8s timing    median %.0f us, largest %.0f us\n", a, t[int((NR + 1) / 2)], t[NR] }'
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" --reference | grep '^reference'
