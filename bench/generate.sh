#!/usr/bin/env bash
# Generates the benchmark's inputs.
#
#   bench/generate.sh linear MEGABYTES SEED FILE    a linear data file: 4 lines of points, each
#                                                   value in the 23-character form, CR LF
#   bench/generate.sh table MEGABYTES COLUMNS FILE  a table: rows of COLUMNS signed values of
#                                                   several magnitudes and shapes, blank separated
set -euo pipefail

kind=${1:?usage: $0 linear MEGABYTES SEED FILE | table MEGABYTES COLUMNS FILE}
megabytes=${2:?}
third=${3:?}
file=${4:?}

case $kind in
linear)
    points=$((megabytes * 1000000 / 25 / 4))
    mawk -v seed="$third" -v points="$points" 'BEGIN {
        srand(seed); printf "4\r\n%d\r\n", points
        for (i = 0; i < 4 * points; i++) {
            e = int(rand() * 40) - 20
            printf "% .14E\r\n", (rand() - 0.5) * 10 ^ e
        }
    }' > "$file"
    ;;
table)
    mawk -v bytes=$((megabytes * 1000000)) -v cols="$third" 'BEGIN {
        srand(7); size = 0
        while (size < bytes) {
            line = ""
            for (c = 1; c <= cols; c++) {
                v = (rand() - 0.5) * 10 ^ int(rand() * 8 - 3)
                line = line (c > 1 ? "  " : "") sprintf(c % 3 ? "%.6f" : "%.5e", v)
            }
            print line; size += length(line) + 1
        }
    }' > "$file"
    ;;
*)
    echo "unknown kind $kind" >&2
    exit 1
    ;;
esac
