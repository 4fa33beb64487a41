#!/usr/bin/env bash
# Times whole `ksv` runs against openssl and md5sum, sha1sum, sha224sum, sha256sum,
# sha384sum, sha512sum, b2sum and b3sum on a 1 GiB file already in the page cache, interleaved (ksv, reference, ksv, reference, ...) so
# that a machine whose speed drifts moves both sides alike. Prints each median and each
# ratio, then the peak memory of ksv for a 1 MiB and a 1 GiB file.
#
# On a processor with the SHA extensions it also times SHA-1 and SHA-256 as on one without
# them: ksv forced to its vector paths against openssl told (OPENSSL_ia32cap) that the
# extensions are missing.
#
#   bench/compare.sh [-k KSV] [-f FILE] [-n RUNS] [-a ALGORITHMS]
#     -k KSV   the ksv binary (default: build-perf/bin/ksv, else build/bin/ksv)
#     -f FILE  the 1 GiB file to use, made there if missing (default: in a temporary folder)
#     -n RUNS  timed runs of each command (default 7), after one warm-up each
#     -a LIST  the algorithms to time, comma-separated (default md5,sha1,sha256,sha512,
#              sha224,sha384,blake2b,blake3)
#
# BLAKE3 is timed on one thread (ksv with KESTRUNE_THREADS=1 against b3sum --num-threads 1)
# and on all cores (both by default).
#
# Needs bash, awk, openssl, md5sum, sha1sum, sha224sum, sha256sum, sha384sum, sha512sum,
# b2sum, b3sum (Debian: b3sum) and GNU time (/usr/bin/time, Debian: time).
# KESTRUNE_HASH_PATH, when set, is passed on to ksv (see bench/README.md).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
ksv=""
file=""
runs=7
algorithms=md5,sha1,sha256,sha512,sha224,sha384,blake2b,blake3
while getopts "k:f:n:a:h" opt; do
    case $opt in
    k) ksv=$OPTARG ;;
    f) file=$OPTARG ;;
    n) runs=$OPTARG ;;
    a) algorithms=$OPTARG ;;
    *) sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
for algorithm in ${algorithms//,/ }; do
    case $algorithm in
    md5 | sha1 | sha256 | sha512 | sha224 | sha384 | blake2b | blake3) ;;
    *) echo "unknown algorithm: $algorithm (md5, sha1, sha224, sha256, sha384, sha512," \
        "blake2b or blake3)" >&2; exit 2 ;;
    esac
done
wanted() {
    [[ ",$algorithms," == *",$1,"* ]]
}
if [ -z "$ksv" ]; then
    for candidate in "$here/build-perf/bin/ksv" "$here/build/bin/ksv"; do
        [ -x "$candidate" ] && { ksv=$candidate; break; }
    done
fi
[ -n "$ksv" ] && [ -x "$ksv" ] || { echo "no ksv binary found; build it or give -k" >&2; exit 2; }
# The reference tool of each algorithm.
tool_of() {
    case $1 in
    blake2b) echo b2sum ;;
    blake3) echo b3sum ;;
    *) echo "$1sum" ;;
    esac
}
for tool in openssl awk /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
for algorithm in ${algorithms//,/ }; do
    tool=$(tool_of "$algorithm")
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ -z "$file" ]; then
    file=$tmp/big.bin
fi
if [ ! -f "$file" ] || [ "$(stat -c %s "$file")" -ne 1073741824 ]; then
    echo "making $file (1 GiB)"
    head -c 1073741824 /dev/urandom >"$file"
fi
small=$tmp/small.bin
head -c 1048576 /dev/urandom >"$small"

# The page cache must hold the file: read it twice before timing anything.
cat "$file" >/dev/null
cat "$file" >/dev/null

# The checksums ksv must confirm, from the reference tools.
declare -A sums smallSums
for algorithm in ${algorithms//,/ }; do
    sums[$algorithm]=$("$(tool_of "$algorithm")" "$file" | cut -d' ' -f1)
    smallSums[$algorithm]=$("$(tool_of "$algorithm")" "$small" | cut -d' ' -f1)
done
md5=${sums[md5]:-}
sha1=${sums[sha1]:-}
sha256=${sums[sha256]:-}
sha512=${sums[sha512]:-}
sha224=${sums[sha224]:-}
sha384=${sums[sha384]:-}
blake2b=${sums[blake2b]:-}
blake3=${sums[blake3]:-}

label_width=34
source "$here/bench/timing.sh"

echo "ksv: $ksv"
echo "file: $file (1 GiB, cached)"
echo "hash path: ${KESTRUNE_HASH_PATH:-(fastest)}"
echo
if wanted md5; then
    compare "md5  vs openssl dgst -md5" "$ksv" /a md5 /c "$md5" /f "$file" -- openssl dgst -md5 "$file"
    compare "md5  vs md5sum" "$ksv" /a md5 /c "$md5" /f "$file" -- md5sum "$file"
fi
if wanted sha1; then
    compare "sha1 vs openssl dgst -sha1" "$ksv" /a sha1 /c "$sha1" /f "$file" \
        -- openssl dgst -sha1 "$file"
    compare "sha1 vs sha1sum" "$ksv" /a sha1 /c "$sha1" /f "$file" -- sha1sum "$file"
fi
if wanted sha256; then
    compare "sha256 vs openssl dgst -sha256" "$ksv" /a sha256 /c "$sha256" /f "$file" \
        -- openssl dgst -sha256 "$file"
    compare "sha256 vs sha256sum" "$ksv" /a sha256 /c "$sha256" /f "$file" -- sha256sum "$file"
fi
if wanted sha512; then
    compare "sha512 vs openssl dgst -sha512" "$ksv" /a sha512 /c "$sha512" /f "$file" \
        -- openssl dgst -sha512 "$file"
    compare "sha512 vs sha512sum" "$ksv" /a sha512 /c "$sha512" /f "$file" -- sha512sum "$file"
fi
# SHA-224 and SHA-384 run on SHA-256's and SHA-512's paths: against those as well.
if wanted sha224; then
    compare "sha224 vs sha224sum" "$ksv" /a sha224 /c "$sha224" /f "$file" -- sha224sum "$file"
    if wanted sha256; then
        compare "sha224 vs ksv sha256" "$ksv" /a sha224 /c "$sha224" /f "$file" \
            -- "$ksv" /a sha256 /c "$sha256" /f "$file"
    fi
fi
if wanted sha384; then
    compare "sha384 vs sha384sum" "$ksv" /a sha384 /c "$sha384" /f "$file" -- sha384sum "$file"
    if wanted sha512; then
        compare "sha384 vs ksv sha512" "$ksv" /a sha384 /c "$sha384" /f "$file" \
            -- "$ksv" /a sha512 /c "$sha512" /f "$file"
    fi
fi
if wanted blake2b; then
    compare "blake2b vs b2sum" "$ksv" /a blake2b /c "$blake2b" /f "$file" -- b2sum "$file"
    compare "blake2b vs openssl dgst -blake2b512" "$ksv" /a blake2b /c "$blake2b" /f "$file" \
        -- openssl dgst -blake2b512 "$file"
fi
if wanted blake3; then
    compare "blake3, one thread vs b3sum" env KESTRUNE_THREADS=1 "$ksv" /a blake3 /c "$blake3" \
        /f "$file" -- b3sum --num-threads 1 "$file"
    compare "blake3, all cores vs b3sum" "$ksv" /a blake3 /c "$blake3" /f "$file" \
        -- b3sum "$file"
fi

# openssl reads the SHA bit from the second word of OPENSSL_ia32cap (cpuid leaf 7, ebx bit 29).
if grep -qw sha_ni /proc/cpuinfo 2>/dev/null && [ -z "${KESTRUNE_HASH_PATH:-}" ] \
    && { wanted sha1 || wanted sha256; }; then
    echo
    echo "as without the SHA extensions" \
        "(ksv: KESTRUNE_HASH_PATH=avx512,avx2; openssl: OPENSSL_ia32cap=:~0x20000000):"
    nosha=(env KESTRUNE_HASH_PATH=avx512,avx2 "$ksv")
    opensslNoSha=(env OPENSSL_ia32cap=:~0x20000000 openssl)
    if wanted sha1; then
        compare "sha1 vs openssl dgst -sha1" "${nosha[@]}" /a sha1 /c "$sha1" /f "$file" \
            -- "${opensslNoSha[@]}" dgst -sha1 "$file"
    fi
    if wanted sha256; then
        compare "sha256 vs openssl dgst -sha256" "${nosha[@]}" /a sha256 /c "$sha256" /f "$file" \
            -- "${opensslNoSha[@]}" dgst -sha256 "$file"
    fi
fi

echo
for algorithm in ${algorithms//,/ }; do
    printf 'peak memory (KiB)   %-6s  1 MiB %s, 1 GiB %s\n' "$algorithm" \
        "$(peak "$ksv" /a "$algorithm" /c "${smallSums[$algorithm]}" /f "$small")" \
        "$(peak "$ksv" /a "$algorithm" /c "${sums[$algorithm]}" /f "$file")"
done

# Start-up and many small files: what a script pays that calls ksv once per file. ksv
# against md5sum on an empty file, STARTUP_RUNS interleaved pairs (default 200); a loop
# verifying SMALL_FILES files of 4 KiB (default 2000), one process each, against the same
# loop of `md5sum -c`, SMALL_RUNS pairs (default 5); the peak memory of one run on the
# empty file.
echo
empty=$tmp/empty
: >"$empty"
empty_md5=$(md5sum "$empty" | cut -d' ' -f1)
compare_ms "start-up vs md5sum" "${STARTUP_RUNS:-200}" \
    "$ksv" /a md5 /c "$empty_md5" /f "$empty" -- md5sum "$empty"

small_files=${SMALL_FILES:-2000}
mkdir "$tmp/many"
for ((i = 0; i < small_files; i++)); do
    head -c 4096 /dev/urandom >"$tmp/many/$i.bin"
done
(cd "$tmp/many" && md5sum -- *.bin >"$tmp/many.md5")
ksv_each() {
    local sum name
    while read -r sum name; do
        "$ksv" /a md5 /c "$sum" /f "$tmp/many/$name" || return 1
    done <"$tmp/many.md5"
}
md5sum_each() {
    local sum name
    while read -r sum name; do
        echo "$sum  $tmp/many/$name" | md5sum -c --quiet - || return 1
    done <"$tmp/many.md5"
}
compare_ms "$small_files x 4 KiB vs md5sum -c" "${SMALL_RUNS:-5}" ksv_each -- md5sum_each

printf 'peak memory (KiB)   ksv on an empty file: %s   md5sum: %s\n' \
    "$(peak "$ksv" /a md5 /c "$empty_md5" /f "$empty")" "$(peak md5sum "$empty")"
