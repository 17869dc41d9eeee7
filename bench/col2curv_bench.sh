#!/bin/bash
# Times col2curv on a large table against awk doing the same conversion with the same passes
# (one to count the columns, one to find the rows, one per output line), in the same run.
#
#   bench/col2curv_bench.sh BUILD_DIR [MEGABYTES] [COLUMNS]
#
# The table, the two outputs and the timings stay in a scratch directory that is removed at the end.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [MEGABYTES] [COLUMNS]}
megabytes=${2:-100}
columns=${3:-20}
col2curv=$build/col2curv
[ -x "$col2curv" ] || { echo "no col2curv in $build" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/col2curv_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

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
    if (v == 0) v = 0  # a written zero has no sign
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

# Wall time depends on what else the machine runs; CPU time (user + system) much less.
TIMEFORMAT='%R %U %S'
c_times=$( { time "$col2curv" "$work/table.txt" "$work/col2curv.dat" >/dev/null; } 2>&1 )
# shellcheck disable=SC2086
a_times=$( { time awk -f "$work/convert.awk" $files > "$work/awk.dat"; } 2>&1 )

read -r c_real c_user c_sys <<< "$c_times"
read -r a_real a_user a_sys <<< "$a_times"
echo "table: $size bytes, $rows rows, $columns columns"
echo "col2curv: wall $c_real s, cpu $(awk -v u="$c_user" -v s="$c_sys" 'BEGIN { printf "%.2f", u + s }') s"
echo "awk ($(awk -W version 2>/dev/null | head -1 || echo awk)): wall $a_real s, cpu $(awk -v u="$a_user" -v s="$a_sys" 'BEGIN { printf "%.2f", u + s }') s"
awk -v cr="$c_real" -v ar="$a_real" -v cc="$c_user" -v cs="$c_sys" -v ac="$a_user" -v as="$a_sys" \
    'BEGIN { printf "col2curv / awk: wall %.2f, cpu %.2f\n", cr / ar, (cc + cs) / (ac + as) }'
if cmp -s "$work/col2curv.dat" "$work/awk.dat"; then
    echo "outputs identical"
else
    echo "outputs differ in $(cmp -l "$work/col2curv.dat" "$work/awk.dat" | wc -l) bytes"
fi
