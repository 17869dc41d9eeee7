#!/usr/bin/env bash
# Times joindat on two generated linear files of about 100 MB each, beside
#   awk:      awk reformatting the same values with printf
#   stdio:    a plain C loop, fgets + strtod + printf
#   convert:  token check + from_chars + 17-character form in memory, no I/O
# and reports seconds, MB/s of input, peak memory and the ratios to joindat.
#
# Usage: bench/joindat_bench.sh [BUILD_DIR] [MB_PER_FILE]
#   BUILD_DIR defaults to ./build; it must hold joindat and the datasubs library.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
mb=${2:-100}
joindat=$build/joindat
lib=$(find "$build" -name libdatasubs.a -print -quit)
[[ -x $joindat && -n $lib ]] || { echo "build joindat first (no $joindat or libdatasubs.a)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -I"$here/.." "$here/joindat_baseline.cpp" "$lib" -o "$work/baseline"

# 23 bytes a value (awk writes two exponent digits): 4 lines of points each.
points=$(( mb * 1000000 / 23 / 4 ))
gen() {
    awk -v seed="$1" -v points="$points" 'BEGIN {
        srand(seed); printf "4\r\n%d\r\n", points
        for (i = 0; i < 4 * points; i++) {
            e = int(rand() * 40) - 20
            printf "% .14E\r\n", (rand() - 0.5) * 10 ^ e
        }
    }' > "$2"
}
gen 1 "$work/a.dat"
gen 2 "$work/b.dat"
input_mb=$(( ( $(stat -c %s "$work/a.dat") + $(stat -c %s "$work/b.dat") ) / 1000000 ))

declare -A secs
run() {  # name command...
    local name=$1; shift
    sync
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > "$work/out.$name" || { echo "$name failed" >&2; exit 1; }
    read -r wall user sys kb < "$work/time"
    # CPU time: other work on a shared machine stretches the wall clock.
    cpu=$(echo "$user + $sys" | bc -l)
    secs[$name]=$cpu
    printf '%-8s cpu %6.2f s  wall %6.2f s  %6.1f MB/s of input (cpu)  peak %7d kB\n' \
        "$name" "$cpu" "$wall" "$(echo "$input_mb / $cpu" | bc -l)" "$kb"
}

echo "input: two files, $input_mb MB together, $(( 8 * points )) values"
run joindat "$joindat" "$work/a.dat" "$work/b.dat" "$work/c.dat"
run awk awk '{ if (FNR > 2) printf "% .10E\r\n", $1 }' "$work/a.dat" "$work/b.dat"
run stdio "$work/baseline" stdio "$work/a.dat" "$work/b.dat"
run convert "$work/baseline" convert "$work/a.dat" "$work/b.dat"

echo "ratios (cpu time of the baseline / cpu time of joindat):"
for b in awk stdio convert; do
    printf '  %-8s %5.2f\n' "$b" "$(echo "${secs[$b]} / ${secs[joindat]}" | bc -l)"
done
