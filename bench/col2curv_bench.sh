#!/bin/sh
# Times col2curv on a large table against awk doing the same conversion with the same passes
# (one to count the columns, one to find the rows, one per output line), in the same run.
#
#   bench/col2curv_bench.sh BUILD_DIR [MEGABYTES] [COLUMNS]
#
# The table, the two outputs and the timings stay in a scratch directory that is removed at the end.
set -eu

build=${1:?usage: $0 BUILD_DIR [MEGABYTES] [COLUMNS]}
megabytes=${2:-100}
columns=${3:-20}
col2curv=$build/col2curv
[ -x "$col2curv" ] || { echo "no col2curv in $build" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/col2curv_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# Rows of signed values of several magnitudes and shapes, blank separated, LF ended.
awk -v bytes=$((megabytes * 1000000)) -v cols="$columns" 'BEGIN {
    srand(7); size = 0
    while (size < bytes) {
        line = ""
        for (c = 1; c <= cols; c++) {
            v = (rand() - 0.5) * 10 ^ int(rand() * 8 - 3)
            line = line (c > 1 ? "  " : "") sprintf(c % 3 ? "%.6f" : "%.5e", v)
        }
        print line; size += length(line) + 1
    }
}' > "$work/table.txt"
rows=$(wc -l < "$work/table.txt")
size=$(wc -c < "$work/table.txt")

# The same conversion in awk: whitespace-separated fields stand for the scanner's numbers.
cat > "$work/convert.awk" <<'AWK'
function real23(v,    s, m, e, sign) {
    s = sprintf("%.14E", v)
    sign = substr(s, 1, 1) == "-" ? "-" : " "
    if (sign == "-") s = substr(s, 2)
    m = substr(s, 1, index(s, "E") - 1)
    e = substr(s, index(s, "E") + 1) + 0
    return sprintf("%s%sE%s%04d", sign, m, e < 0 ? "-" : "+", e < 0 ? -e : e)
}
FNR == 1 { pass++ }
pass == 1 { if (NF > maxcols) maxcols = NF; next }
pass == 2 { if (NF == maxcols) rowcount++; next }
FNR == 1 && pass == 3 { printf "%d\r\n%d\r\n", maxcols, rowcount }
NF == maxcols { printf "%s\r\n", real23($(pass - 2)) }
AWK
files=""
i=0
while [ $i -lt $((columns + 2)) ]; do files="$files $work/table.txt"; i=$((i + 1)); done

cat "$work/table.txt" > /dev/null  # both runs start with the table in the page cache

start=$(now)
"$col2curv" "$work/table.txt" "$work/col2curv.dat"
mid=$(now)
# shellcheck disable=SC2086
awk -f "$work/convert.awk" $files > "$work/awk.dat"
end=$(now)

c_time=$(elapsed "$start" "$mid")
a_time=$(elapsed "$mid" "$end")
differing=$(cmp -l "$work/col2curv.dat" "$work/awk.dat" 2>/dev/null | wc -l || true)
echo "table: $size bytes, $rows rows, $columns columns"
echo "col2curv: ${c_time} s"
echo "awk ($(awk -W version 2>/dev/null | head -1 || echo awk)): ${a_time} s"
awk -v c="$c_time" -v a="$a_time" 'BEGIN { printf "col2curv / awk time: %.2f\n", c / a }'
if cmp -s "$work/col2curv.dat" "$work/awk.dat"; then
    echo "outputs identical"
else
    echo "outputs differ in $differing bytes"
fi
