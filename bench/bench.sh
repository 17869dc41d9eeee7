#!/usr/bin/env bash
# Times joindat and col2curv on generated inputs beside a plain C++ loop doing the same jobs, in
# one run, and prints one table:
#   tool         the build under test, with as many threads as it takes by itself
#   1 thread     the same with GRAF_THREADS=1
#   baseline     the programs in BASELINE_DIR (another build, e.g. main before a change), if set
#   plain loop   bench/baselines.cpp: from_chars and to_chars with a precision, whole files in
#                memory, one thread
# Wall-clock seconds are compared, since threads shorten the wall clock and not the CPU time;
# the runs of all variants take turns, so that other work on the machine spreads over them
# alike, and each figure is the median of RUNS runs. Before, between and after the jobs a pure
# computation on one and on all processors says how many processors the runs really had: on a
# machine that other work keeps busy the threads cannot show their speed-up. (Linux shares the
# processors among sessions, not threads: in a session of its own with a raised weight, e.g.
#   setsid sh -c 'echo -20 > /proc/$$/autogroup; exec bench/bench.sh build'
# the runs get the processors even beside other work.) Peak memory is the largest resident size
# of any run. With AWK=1 the awk anchors run too (slow: about a minute a run at 80 columns).
# Inputs and the programs' outputs live under TMPDIR (the plain loop writes to /dev/null): on a
# disk the kernel's writeback of the 200 MB outputs takes processor time beside the threads, so
# TMPDIR=/dev/shm shows the programs' own time and the default shows what a user on a disk gets.
# First come the Google Benchmark figures of the scanner, the readers and the written forms
# (bench/micro.cpp), when the library is installed, and bench/forms.cpp.
#
#   bench/bench.sh BUILD_DIR [MEGABYTES] [RUNS] [COLUMN COUNTS...]
#   e.g. BASELINE_DIR=/tmp/main-build bench/bench.sh build 100 3 5 20 80
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [MEGABYTES] [RUNS] [COLUMN COUNTS...]}" && pwd)
megabytes=${2:-100}
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
column_counts=("$@")
[ ${#column_counts[@]} -gt 0 ] || column_counts=(5 20 80)
baseline=${BASELINE_DIR:-}
for tool in joindat col2curv; do
    [ -x "$build/$tool" ] || { echo "no $tool in $build" >&2; exit 1; }
    [ -z "$baseline" ] || [ -x "$baseline/$tool" ] || { echo "no $tool in $baseline" >&2; exit 1; }
done
for tool in mawk /usr/bin/time bc; do
    command -v "$tool" > /dev/null || { echo "$tool is needed" >&2; exit 1; }
done
[ "${AWK:-0}" = 0 ] || command -v gawk > /dev/null || { echo "gawk is needed for AWK=1" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/grafbench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
g++ -std=c++20 -O2 "$here/baselines.cpp" -o "$work/baselines"
datasubs_lib=$(find "$build" -name libdatasubs.a -print -quit)
platform_lib=$(find "$build" -name libplatform.a -print -quit)
col2curv_lib=$(find "$build" -name libcol2curv_lib.a -print -quit)
g++ -std=c++20 -O2 -I"$here/.." "$here/forms.cpp" "$datasubs_lib" "$platform_lib" -o "$work/forms"
if [ -e /usr/include/benchmark/benchmark.h ]; then
    g++ -std=c++20 -O2 -I"$here/.." "$here/micro.cpp" "$col2curv_lib" "$datasubs_lib" "$platform_lib" -lbenchmark -lpthread \
        -o "$work/micro"
    echo "The scanner, the readers and the written forms (Google Benchmark):"
    "$work/micro" --benchmark_min_time=0.2 2>/dev/null
    echo
fi
echo "The conversions alone, in memory (best of five rounds over two million values):"
"$work/forms"
echo

threads=$(nproc)
g++ -std=c++20 -O2 "$here/capacity.cpp" -o "$work/capacity"
capacity() { "$work/capacity" "$threads"; }
echo "Before the runs:  $(capacity)"
# Variant NAME, then its command. All variants of a job run once per round, for RUNS rounds.
names=()
commands=()
variant() {
    names+=("$1")
    shift
    commands+=("$(printf '%q ' "$@")")
}
declare -A walls cpus peak
measure() {  # runs every variant RUNS times, taking turns
    local i v
    for ((i = 0; i < runs; i++)); do
        for v in "${!names[@]}"; do
            local name=${names[$v]}
            eval "/usr/bin/time -f '%e %U %S %M' -o '$work/time' ${commands[$v]}" > /dev/null ||
                { echo "$name failed" >&2; exit 1; }
            read -r w u s kb < "$work/time"
            walls[$name]+="$w "
            cpus[$name]+="$(echo "$u + $s" | bc -l) "
            [ "${peak[$name]:-0}" -gt "$kb" ] || peak[$name]=$kb
        done
    done
}
median() { tr ' ' '\n' <<< "$1" | grep . | sort -g | sed -n "$(((runs + 1) / 2))p"; }

printf '%s\n' "median of $runs runs, wall-clock seconds; $threads processors; MB/s of input; x loop: the wall time over the plain loop's"
echo
echo "| job | variant | threads | wall s | cpu s | MB/s | peak MB | x loop |"
echo "|---|---|---|---|---|---|---|---|"
report() {  # job-label input-bytes
    local label=$1 bytes=$2 v loop
    loop=$(median "${walls[plain loop]}")
    local tool1="" toolN=""
    for v in "${!names[@]}"; do
        local name=${names[$v]} w c t
        w=$(median "${walls[$name]}")
        c=$(median "${cpus[$name]}")
        case $name in
        tool) t=$threads; toolN=$w ;;
        "1 thread") t=1; tool1=$w ;;
        baseline) t=own ;;  # as many as that build takes by itself
        *) t=1 ;;
        esac
        printf '| %s | %s | %s | %.2f | %.2f | %.0f | %.1f | %.2f |\n' "$label" "$name" "$t" "$w" "$c" \
            "$(echo "$bytes / 1000000 / $w" | bc -l)" "$(echo "${peak[$name]} / 1024" | bc -l)" \
            "$(echo "$w / $loop" | bc -l)"
    done
    printf '| %s | speed-up 1 -> %s threads | | %.2f | | | | |\n' "$label" "$threads" "$(echo "$tool1 / $toolN" | bc -l)"
    names=()
    commands=()
    walls=()
    cpus=()
    peak=()
}

# --- joindat ---------------------------------------------------------------------------------
"$here/generate.sh" linear "$megabytes" 1 "$work/a.dat"
"$here/generate.sh" linear "$megabytes" 2 "$work/b.dat"
values=$(($(sed -n 2p "$work/a.dat" | tr -d '\r') * 8))
bytes=$(($(stat -c %s "$work/a.dat") + $(stat -c %s "$work/b.dat")))
cat "$work/a.dat" "$work/b.dat" > /dev/null
variant tool "$build/joindat" "$work/a.dat" "$work/b.dat" "$work/c.dat"
variant "1 thread" env GRAF_THREADS=1 "$build/joindat" "$work/a.dat" "$work/b.dat" "$work/c1.dat"
[ -z "$baseline" ] || variant baseline "$baseline/joindat" "$work/a.dat" "$work/b.dat" "$work/cb.dat"
variant "plain loop" "$work/baselines" linear "$work/a.dat" "$work/b.dat"
if [ "${AWK:-0}" != 0 ]; then
    variant "mawk printf" mawk '{ if (FNR > 2) printf "% .10E\r\n", $1 }' "$work/a.dat" "$work/b.dat"
fi
measure
cmp -s "$work/c.dat" "$work/c1.dat" || { echo "joindat: the threads' output differs from one thread's" >&2; exit 1; }
report "joindat, $values values" "$bytes"
rm -f "$work"/[abc]*.dat

echo "After joindat:    $(capacity)"

# --- col2curv --------------------------------------------------------------------------------
cat > "$work/onepass.awk" <<'AWK'
function real23(v,    s, e, sign) {
    if (v == 0) v = 0
    s = sprintf("%.14E", v)
    sign = " "
    if (substr(s, 1, 1) == "-") { sign = "-"; s = substr(s, 2) }
    e = substr(s, index(s, "E") + 1) + 0
    return sprintf("%s%sE%s%04d", sign, substr(s, 1, index(s, "E") - 1), e < 0 ? "-" : "+", e < 0 ? -e : e)
}
{
    if (NF > maxcols) { maxcols = NF; rows = 0 }
    if (NF == maxcols) { rows++; for (c = 1; c <= NF; c++) v[c, rows] = $c }
}
END {
    printf "%d\r\n%d\r\n", maxcols, rows
    for (c = 1; c <= maxcols; c++) for (r = 1; r <= rows; r++) printf "%s\r\n", real23(v[c, r])
}
AWK
for columns in "${column_counts[@]}"; do
    "$here/generate.sh" table "$megabytes" "$columns" "$work/table.txt"
    rows=$(wc -l < "$work/table.txt")
    values=$((rows * columns))
    bytes=$(stat -c %s "$work/table.txt")
    cat "$work/table.txt" > /dev/null
    variant tool "$build/col2curv" "$work/table.txt" "$work/out.dat"
    variant "1 thread" env GRAF_THREADS=1 "$build/col2curv" "$work/table.txt" "$work/out1.dat"
    [ -z "$baseline" ] || variant baseline "$baseline/col2curv" "$work/table.txt" "$work/outb.dat"
    variant "plain loop" "$work/baselines" table "$work/table.txt"
    [ "${AWK:-0}" = 0 ] || variant "gawk arrays" gawk -f "$work/onepass.awk" "$work/table.txt"
    measure
    cmp -s "$work/out.dat" "$work/out1.dat" || { echo "col2curv: the threads' output differs from one thread's" >&2; exit 1; }
    report "col2curv $columns columns, $values values" "$bytes"
    rm -f "$work/table.txt" "$work"/out*.dat
done
echo "At the end:       $(capacity)"
