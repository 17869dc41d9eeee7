#!/bin/bash
# cmake --install into a fresh prefix puts the programs, the manual pages and the bash
# completion where the tools that look for them find them.
# Usage: install_prefix.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
programs=(grafdoc joindat col2curv)

prefix=$(mktemp -d "${TMPDIR:-/tmp}/graf-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install"
    exit 1
fi
rm -f "$prefix.log"

for p in "${programs[@]}"; do
    [ -x "$prefix/bin/$p" ] || fail "bin/$p is missing or not executable"
    page="$prefix/share/man/man1/$p.1.gz"
    [ -f "$page" ] || fail "share/man/man1/$p.1.gz is missing"
    gzip -dc "$page" | head -n 1 | grep -qF "\"grafsuite $version\"" ||
        fail "share/man/man1/$p.1.gz does not name version $version: $(gzip -dc "$page" | head -n 1)"
    [ -f "$prefix/share/bash-completion/completions/$p" ] || fail "share/bash-completion/completions/$p is missing"
    got=$("$prefix/bin/$p" --version 2>&1)
    [ "$got" = "$p $version" ] || fail "installed $p --version says '$got'"
done

# man finds the pages below the prefix.
if command -v man >/dev/null 2>&1; then
    for p in "${programs[@]}"; do
        where=$(MANPATH="$prefix/share/man" man -w "$p" 2>&1)
        [ "$where" = "$prefix/share/man/man1/$p.1.gz" ] || fail "man -w $p gives '$where'"
    done
else
    echo "note: man is not installed; its lookup of the pages is not checked"
fi

# Each installed completion file, sourced on its own, completes all three programs.
for p in "${programs[@]}"; do
    registered=$(bash --norc --noprofile -c 'source "$1" && complete -p grafdoc joindat col2curv' _ \
        "$prefix/share/bash-completion/completions/$p" 2>&1 | wc -l)
    [ "$registered" = 3 ] || fail "completions/$p does not register the three programs"
done

# With bash-completion, its on-demand loader finds the file of each program in the prefix's
# data directory, as it does under /usr/local/share (on XDG_DATA_DIRS) and ~/.local/share.
loader=/usr/share/bash-completion/bash_completion
if [ -f "$loader" ]; then
    for p in "${programs[@]}"; do
        loaded=$(XDG_DATA_DIRS="$prefix/share" HOME="$prefix" bash --norc --noprofile -c \
            'source "$1" >/dev/null 2>&1; __load_completion "$2" && complete -p "$2"' _ "$loader" "$p" 2>&1)
        [[ $loaded == *" $p" ]] || fail "bash-completion does not load the completion of $p: $loaded"
    done
else
    echo "note: bash-completion is not installed; its loader is not checked"
fi

[ "$failed" = 0 ] && echo "programs, manual pages and completion installed under a fresh prefix"
exit "$failed"
