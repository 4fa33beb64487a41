# Timing helpers of the benchmark scripts, sourced once they have set `tmp` (a scratch
# folder) and `runs`.

# Wall seconds of one run, with DIGITS decimals; fails the script when the command fails.
timed() {
    local digits=$1
    shift
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local stop=$EPOCHREALTIME
    awk -v a="$start" -v b="$stop" -v d="$digits" 'BEGIN { printf "%.*f\n", d, b - a }'
}

wall() {
    timed 4 "$@"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# As wall, to the microsecond: four decimals are too coarse for one start-up.
wall_fine() {
    timed 6 "$@"
}

# A command run before every timed run of either side when set (emptying the caches).
before_each=""

# time_pairs COUNT TIMER KSV-COMMAND... -- REFERENCE-COMMAND...: COUNT interleaved pairs
# after one warm-up each, timed by TIMER (wall or wall_fine); the times go to $tmp/a and
# $tmp/b, the ratios ksv / reference to $tmp/r.
time_pairs() {
    local count=$1 timer=$2
    shift 2
    local mine=() theirs=() a b i
    while [ "$1" != "--" ]; do mine+=("$1"); shift; done
    shift
    theirs=("$@")
    : >"$tmp/a"
    : >"$tmp/b"
    : >"$tmp/r"
    [ -z "$before_each" ] || "$before_each"
    "$timer" "${mine[@]}" >/dev/null
    [ -z "$before_each" ] || "$before_each"
    "$timer" "${theirs[@]}" >/dev/null
    for ((i = 0; i < count; i++)); do
        [ -z "$before_each" ] || "$before_each"
        a=$("$timer" "${mine[@]}")
        [ -z "$before_each" ] || "$before_each"
        b=$("$timer" "${theirs[@]}")
        echo "$a" >>"$tmp/a"
        echo "$b" >>"$tmp/b"
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f\n", a / b }' >>"$tmp/r"
    done
}

# compare LABEL KSV-COMMAND... -- REFERENCE-COMMAND...: `runs` pairs in seconds; the label
# is padded to `label_width` columns. Prints each side's median (least..largest) and the
# median and range of the per-pair ratios.
compare() {
    local label=$1
    shift
    time_pairs "$runs" wall "$@"
    printf "%-${label_width}s ksv %7.3f s (%s..%s)   reference %7.3f s (%s..%s)   ratio %.3f   (median of %s pairs, %s..%s)\n" \
        "$label" "$(median <"$tmp/a")" "$(sort -g "$tmp/a" | head -1)" "$(sort -g "$tmp/a" | tail -1)" \
        "$(median <"$tmp/b")" "$(sort -g "$tmp/b" | head -1)" "$(sort -g "$tmp/b" | tail -1)" \
        "$(median <"$tmp/r")" "$runs" "$(sort -g "$tmp/r" | head -1)" "$(sort -g "$tmp/r" | tail -1)"
}

# compare_ms LABEL RUNS KSV-COMMAND... -- REFERENCE-COMMAND...: RUNS pairs in milliseconds.
compare_ms() {
    local label=$1 count=$2
    shift 2
    time_pairs "$count" wall_fine "$@"
    printf '%-28s ksv %9.2f ms   reference %9.2f ms   ratio %.3f   (median of %s pairs)\n' \
        "$label" "$(median <"$tmp/a" | awk '{ print $1 * 1000 }')" \
        "$(median <"$tmp/b" | awk '{ print $1 * 1000 }')" "$(median <"$tmp/r")" "$count"
}

# Peak resident memory of one run in KiB, from GNU time (Debian: time).
peak() {
    /usr/bin/time -f '%M' -o "$tmp/peak" "$@" >/dev/null 2>&1 || true
    tail -1 "$tmp/peak"
}
