#!/bin/sh
# Every manual page renders without a single warning, with groff and with man-db's man.
# Usage: man_pages_render.sh PAGE...
# Exit 77 (skipped) when neither tool is installed.

checked=no
failed=0

report() {
    echo "FAIL: $1"
    printf '%s\n' "$2" | sed 's/^/    /'
    failed=1
}

for page in "$@"; do
    if [ ! -f "$page" ]; then
        report "$page" "no such file"
        continue
    fi
    if command -v groff >/dev/null 2>&1; then
        checked=yes
        # -ww: all warnings; -z: format but print nothing, so only the warnings remain.
        if ! out=$(groff -t -man -ww -z "$page" 2>&1) || [ -n "$out" ]; then
            report "groff $page" "$out"
        fi
    fi
    if command -v man >/dev/null 2>&1; then
        checked=yes
        # The warnings come on standard error; the page itself is thrown away.
        if ! out=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || [ -n "$out" ]; then
            report "man $page" "$out"
        fi
    fi
done

if [ "$checked" = no ]; then
    echo "SKIPPED: neither groff nor man is installed (Debian: groff-base, man-db)"
    exit 77
fi
[ "$failed" = 0 ] && echo "$# manual pages render without warnings"
exit "$failed"
