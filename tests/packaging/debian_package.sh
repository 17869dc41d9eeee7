#!/bin/bash
# The Debian package builds, installs and removes cleanly.
# Usage: debian_package.sh BUILD_DIR VERSION plain|sanitized
#
# Installing a package changes the machine, so this runs only as root with dpkg at hand, never
# over a package or files that something else put there, and removes the package again on
# every way out. Exit 77 (skipped) when it cannot run.
set -u
build=$1
version=$2
kind=$3
package=grafsuite

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}

[ "$kind" = plain ] || skip "a sanitized build is not packaged; the plain build's run checks the package"
[ "$(id -u)" = 0 ] || skip "installing a package needs root"
for tool in dpkg dpkg-deb dpkg-query cpack; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -f "$build/CPackConfig.cmake" ] || fail "$build/CPackConfig.cmake is missing"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
    skip "$package is already installed here; leaving it alone"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/graf-deb.XXXXXX")
installed=no
cleanup() {
    if [ "$installed" = yes ]; then
        dpkg --purge "$package" >"$work/cleanup.log" 2>&1 || {
            echo "could not remove $package again:"
            cat "$work/cleanup.log"
        }
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# cpack installs the build tree into its own directory below -B and packs that.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "Depends lacks the run-time libraries: '$depends'"

# The files of the package, without the leading ".".
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$')
expected=(/usr/bin/grafdoc /usr/bin/joindat /usr/bin/col2curv
    /usr/share/man/man1/grafdoc.1.gz /usr/share/man/man1/joindat.1.gz /usr/share/man/man1/col2curv.1.gz
    /usr/share/doc/grafsuite/changelog.gz
    /usr/share/bash-completion/completions/grafdoc /usr/share/bash-completion/completions/joindat
    /usr/share/bash-completion/completions/col2curv)
for f in "${expected[@]}"; do
    printf '%s\n' "${files[@]}" | grep -qx -- "$f" || fail "the package lacks $f"
done
[ ${#files[@]} = ${#expected[@]} ] || fail "the package holds more than expected: ${files[*]}"

# The binaries carry the usual hardening: position-independent, relocations read-only and bound
# at start-up, fortified libc calls.
hardened="$work/hardened"
mkdir -p "$hardened"
dpkg-deb -x "$deb" "$hardened"
for p in grafdoc joindat col2curv; do
    bin="$hardened/usr/bin/$p"
    if command -v readelf >/dev/null 2>&1; then
        readelf -h "$bin" | grep -q 'Type:.*DYN' || fail "$p is not position-independent"
        readelf -lW "$bin" | grep -q GNU_RELRO || fail "$p has no read-only relocations"
        readelf -dW "$bin" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "$p is not bound at start-up (BIND_NOW)"
        readelf -sW --dyn-syms "$bin" | grep -q '__[a-z_]*_chk' || fail "$p calls no fortified libc function"
    fi
done

# lintian, where it is installed: no error but the missing copyright file, whose licence is not
# ours to choose.
if command -v lintian >/dev/null 2>&1; then
    lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
    errors=$(grep '^E:' "$work/lintian.log" | grep -v 'no-copyright-file')
    [ -z "$errors" ] || { cat "$work/lintian.log"; fail "lintian reports errors"; }
fi

# dpkg would silently take over files that no package owns, and remove them with the package.
for f in "${files[@]}"; do
    [ ! -e "$f" ] && [ ! -L "$f" ] || skip "$f exists already; not installing over it"
done

installed=yes
dpkg -i "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "dpkg -i"; }
dpkg-query -W -f='${Status}' "$package" | grep -q ' installed$' || fail "dpkg does not list $package as installed"
for p in grafdoc joindat col2curv; do
    got=$("/usr/bin/$p" --version 2>&1)
    [ "$got" = "$p $version" ] || fail "installed $p --version says '$got'"
done
if command -v man >/dev/null 2>&1; then
    where=$(MANPATH=/usr/share/man man -w joindat 2>&1)
    [ "$where" = /usr/share/man/man1/joindat.1.gz ] || fail "man -w joindat gives '$where'"
fi

dpkg -r "$package" >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "dpkg -r"; }
for f in "${files[@]}"; do
    [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done
# No configuration files, so nothing of the package is left in dpkg's records either.
status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
[ -z "$status" ] || [[ $status == *not-installed ]] || fail "after dpkg -r dpkg still records: $status"
installed=no
dpkg --purge "$package" >/dev/null 2>&1

echo "$(basename "$deb") builds, installs and removes cleanly"
