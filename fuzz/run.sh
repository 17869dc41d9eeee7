#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ and runs each of them in turn.
#
#   bash fuzz/run.sh SECONDS      run every target for SECONDS seconds (CI: 12)
#   bash fuzz/run.sh -runs N      run every target for N executions instead
#
# Each target starts from its seed corpus in fuzz/corpus/<target>/ (read only;
# new inputs go to the build directory). Exits non-zero on the first finding;
# the input that caused it is kept as <build>/artifacts/<target>-crash-*.
# Environment: FUZZ_BUILD_DIR (default build-fuzz beside fuzz/), CXX (default
# clang++-14, else clang++), FUZZ_TARGETS (default all, space-separated).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

limit=(-max_total_time="${1:-12}")
if [ "${1:-}" = "-runs" ]; then
    limit=(-runs="${2:?-runs needs a count}")
fi

build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
cxx=${CXX:-}
if [ -z "$cxx" ]; then
    cxx=$(command -v clang++-14 || command -v clang++ || true)
fi
[ -n "$cxx" ] || { echo "fuzz: clang++ is not installed (clang-14 and libclang-rt-14-dev)"; exit 1; }

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null

targets=${FUZZ_TARGETS:-"header_fields next_number real_forms key_decoder joindat_body"}

# Longest input per target: files of a few blocks for the readers and joindat,
# a text line for NEXT_NUMBER, a value and a token for the real forms.
max_len() {
    case "$1" in
        next_number) echo 512 ;;
        real_forms) echo 160 ;;
        key_decoder) echo 1024 ;;
        *) echo 4096 ;;
    esac
}
mkdir -p "$build/artifacts"
status=0
for t in $targets; do
    work="$build/corpus/$t"
    mkdir -p "$work"
    echo "== fuzz_$t"
    # -timeout: an input that takes seconds is a hang.
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$t")" \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" "$work" "$here/corpus/$t" \
        >"$build/$t.log" 2>&1; then
        echo "fuzz_$t: FINDING (see $build/$t.log)"
        grep -E 'ERROR|FUZZ CHECK|SUMMARY|Test unit written' "$build/$t.log" | head -20
        status=1
        break
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: ' "$build/$t.log" | grep -E 'stat::|DONE' | tr '\n' ' '
    echo
done
if [ "$status" -eq 0 ]; then
    echo "fuzz: no findings"
fi
exit "$status"
