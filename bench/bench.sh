#!/usr/bin/env bash
# Times joindat and col2curv on generated inputs beside baselines doing the same jobs, in one
# run, and prints the medians and ratios:
#   mawk, gawk   joindat: reformat every value with printf; col2curv: one pass, the rows held in
#                awk arrays, then every column written
#   plain        bench/baselines.cpp: from_chars and to_chars with a precision, whole files in
#                memory
# and first, bench/forms.cpp: the written forms and the parser against the library calls alone.
# CPU time (user + system) is what is compared: other work on a shared machine stretches the
# wall clock. Peak memory is the largest resident size of any run.
#
#   bench/bench.sh BUILD_DIR [MEGABYTES] [RUNS] [COLUMN COUNTS...]
#   e.g. bench/bench.sh build 100 3 5 20 80
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [MEGABYTES] [RUNS] [COLUMN COUNTS...]}" && pwd)
megabytes=${2:-100}
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
column_counts=("$@")
[ ${#column_counts[@]} -gt 0 ] || column_counts=(5 20 80)
for tool in joindat col2curv; do
    [ -x "$build/$tool" ] || { echo "no $tool in $build" >&2; exit 1; }
done
for tool in mawk gawk /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/grafbench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
g++ -std=c++20 -O2 "$here/baselines.cpp" -o "$work/baselines"
datasubs_lib=$(find "$build" -name libdatasubs.a -print -quit)
platform_lib=$(find "$build" -name libplatform.a -print -quit)
g++ -std=c++20 -O2 -I"$here/.." "$here/forms.cpp" "$datasubs_lib" "$platform_lib" -o "$work/forms"

# run NAME OUTPUT COMMAND...: median CPU and wall seconds of $runs runs, and the peak memory.
declare -A cpu wall peak
run() {
    local name=$1 output=$2
    shift 2
    local cpus=() walls=() most=0
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > "$output" || { echo "$name failed" >&2; exit 1; }
        read -r w u s kb < "$work/time"
        cpus+=("$(echo "$u + $s" | bc -l)")
        walls+=("$w")
        [ "$kb" -gt "$most" ] && most=$kb
    done
    cpu[$name]=$(printf '%s\n' "${cpus[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
    wall[$name]=$(printf '%s\n' "${walls[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")
    peak[$name]=$most
}

row() {  # name values reference
    local name=$1 values=$2 reference=$3
    printf '| %-34s | %8.2f | %8.2f | %8.1f | %9.1f | %8.2f |\n' "$name" "${cpu[$name]}" "${wall[$name]}" \
        "$(echo "${peak[$name]} / 1024" | bc -l)" "$(echo "${cpu[$name]} * 1000000000 / $values" | bc -l)" \
        "$(echo "${cpu[$name]} / ${cpu[$reference]}" | bc -l)"
}
header() {
    echo
    echo "$1"
    echo "| job                                |  cpu s   |  wall s  | peak MB  | ns/value  | x tool   |"
    echo "|------------------------------------|----------|----------|----------|-----------|----------|"
}

echo "The conversions alone, in memory (best of five rounds over two million values):"
"$work/forms"
echo
echo "median of $runs runs; 'x tool': the job's CPU time over the tool's, higher is better for the tool"

# --- joindat ---------------------------------------------------------------------------------
"$here/generate.sh" linear "$megabytes" 1 "$work/a.dat"
"$here/generate.sh" linear "$megabytes" 2 "$work/b.dat"
values=$(($(sed -n 2p "$work/a.dat" | tr -d '\r') * 8))
cat "$work/a.dat" "$work/b.dat" > /dev/null
run joindat "$work/joined.dat" "$build/joindat" "$work/a.dat" "$work/b.dat" "$work/c.dat"
run "joindat: mawk printf" /dev/null mawk '{ if (FNR > 2) printf "% .10E\r\n", $1 }' "$work/a.dat" "$work/b.dat"
run "joindat: gawk printf" /dev/null gawk '{ if (FNR > 2) printf "% .10E\r\n", $1 }' "$work/a.dat" "$work/b.dat"
run "joindat: plain loop" /dev/null "$work/baselines" linear "$work/a.dat" "$work/b.dat"
header "joindat: two linear files of $megabytes MB, $values values"
for name in joindat "joindat: mawk printf" "joindat: gawk printf" "joindat: plain loop"; do row "$name" "$values" joindat; done
rm -f "$work/a.dat" "$work/b.dat" "$work/c.dat" "$work/joined.dat"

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
    cat "$work/table.txt" > /dev/null
    c="col2curv $columns columns"
    run "$c" /dev/null "$build/col2curv" "$work/table.txt" "$work/col2curv.dat"
    run "$c: gawk arrays" "$work/gawk.dat" gawk -f "$work/onepass.awk" "$work/table.txt"
    run "$c: mawk arrays" /dev/null mawk -f "$work/onepass.awk" "$work/table.txt"
    run "$c: plain loop" /dev/null "$work/baselines" table "$work/table.txt"
    header "col2curv: a table of $megabytes MB, $columns columns, $rows rows, $values values"
    for name in "$c" "$c: gawk arrays" "$c: mawk arrays" "$c: plain loop"; do row "$name" "$values" "$c"; done
    if cmp -s "$work/col2curv.dat" "$work/gawk.dat"; then
        echo "(col2curv's output and gawk's are identical)"
    else
        echo "(col2curv's output and gawk's differ in $(cmp -l "$work/col2curv.dat" "$work/gawk.dat" | wc -l) bytes)"
    fi
    rm -f "$work/table.txt" "$work/col2curv.dat" "$work/gawk.dat"
done
