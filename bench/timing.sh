# Timing helpers of the benchmark scripts, sourced once they have set `tmp` (a scratch
# folder) and `runs`.

# Wall seconds of one run; fails the script when the command fails.
wall() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local stop=$EPOCHREALTIME
    awk -v a="$start" -v b="$stop" 'BEGIN { printf "%.4f\n", b - a }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare LABEL KSV-COMMAND... -- REFERENCE-COMMAND...: `runs` interleaved pairs after one
# warm-up each; the label is padded to `label_width` columns.
compare() {
    local label=$1
    shift
    local mine=() theirs=()
    while [ "$1" != "--" ]; do mine+=("$1"); shift; done
    shift
    theirs=("$@")
    local a b i
    : >"$tmp/a"
    : >"$tmp/b"
    : >"$tmp/r"
    wall "${mine[@]}" >/dev/null
    wall "${theirs[@]}" >/dev/null
    for ((i = 0; i < runs; i++)); do
        a=$(wall "${mine[@]}")
        b=$(wall "${theirs[@]}")
        echo "$a" >>"$tmp/a"
        echo "$b" >>"$tmp/b"
        awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f\n", a / b }' >>"$tmp/r"
    done
    printf "%-${label_width}s ksv %7.3f s   reference %7.3f s   ratio %.3f   (median of %s pairs, %s..%s)\n" \
        "$label" "$(median <"$tmp/a")" "$(median <"$tmp/b")" "$(median <"$tmp/r")" "$runs" \
        "$(sort -g "$tmp/r" | head -1)" "$(sort -g "$tmp/r" | tail -1)"
}
