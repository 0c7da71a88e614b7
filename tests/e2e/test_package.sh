# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# `make package`: a Debian package, built here with CPack from the test build into a scratch
# folder, holds what the install step installs, under /usr, plus lintian's overrides; depends on
# the ncursesw runtime as the packaging computed it; and has what Debian asks of a package: a
# named maintainer, the section, an extended description, the copyright in the machine-readable
# form, a changelog of this version, compressed manual pages and stripped programs.
. "$(dirname "$0")/lib.sh" "$@"

SRC=$(realpath "$(dirname "$0")/../..")
BUILD=$(dirname "$VKEDIT")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build"
OUT="$WORK/pkg"
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$OUT") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
debs=("$OUT"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no .deb made: $(cat "$WORK/cpack.log")"
field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "$(field Package)" vkedit "package name"
expect_eq "$(field Version)" "$version" "package version"
expect_eq "$(field Section)" utils "section"
field Depends | grep -qE '(^|, )libncursesw6( |,|$)' ||
    fail "no computed dependency on the ncursesw runtime: $(field Depends)"
field Maintainer | grep -qE '^[^<>@]*[[:alpha:]][^<>@]* <[^<>@ ]+@[^<>@ ]+>$' ||
    fail "the maintainer is not a name and an address: $(field Maintainer)"
# The extended description: the lines after the summary, each the summary's width at most.
extended=$(field Description | tail -n +2)
[ "$(wc -l <<<"$extended")" -ge 3 ] || fail "no extended description: $(field Description)"
long=$(awk 'length($0) > 80' <<<"$extended")
[ -z "$long" ] || fail "description lines longer than 80: $long"

# The same files as the install step puts under /usr, each in its place, and the overrides.
DESTDIR="$WORK/dest" cmake --install "$BUILD" --prefix /usr >/dev/null || fail "cmake --install failed"
want=$( (cd "$WORK/dest" && find . -type f | sed 's/^\.//'; echo /usr/share/lintian/overrides/vkedit) | sort)
got=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's/^\.//' | sort)
expect_eq "$got" "$want" "files in the package"
for f in /usr/bin/vkedit /usr/bin/vkdemo /usr/bin/vkdata /usr/share/man/man1/vkedit.1.gz \
    /usr/share/man/man1/vkdata.1.gz /usr/share/man/man1/vkdemo.1.gz \
    /usr/share/bash-completion/completions/vkdata /usr/share/doc/vkedit/README.md \
    /usr/share/doc/vkedit/copyright /usr/share/doc/vkedit/changelog.gz; do
    grep -qx "$f" <<<"$got" || fail "$f is not in the package"
done
dpkg-deb -x "$deb" "$WORK/unpacked"
U="$WORK/unpacked"
"$U/usr/bin/vkedit" --version | grep -qx "vkedit $version" || fail "the packaged vkedit does not run"
"$U/usr/bin/vkdata" --version | grep -qx "vkdata $version" || fail "the packaged vkdata does not run"
for p in vkedit vkdata vkdemo; do
    file -b "$U/usr/bin/$p" | grep -q ', stripped' || fail "$p is not stripped: $(file -b "$U/usr/bin/$p")"
    if readelf -S "$U/usr/bin/$p" | grep -qF -e .comment -e ' .note '; then
        fail "$p keeps a .comment or .note section"
    fi
done

# Compressed at the most, without a name or a time stamp (gzip -9n): the header's flags and
# time are zero and its compression byte says "slowest". The README's folder in vkedit.1 is
# the one the package puts it in.
for gz in "$U"/usr/share/man/man1/*.1.gz "$U/usr/share/doc/vkedit/changelog.gz"; do
    expect_eq "$(od -An -tx1 -j3 -N6 "$gz" | tr -d ' ')" 000000000002 "gzip header of ${gz#"$U"}"
done
for page in "$SRC"/man/*.1; do
    name=$(basename "$page")
    sed 's|@VKEDIT_DOCDIR@|/usr/share/doc/vkedit|g' "$page" |
        cmp -s - <(zcat "$U/usr/share/man/man1/$name.gz") ||
        fail "the packaged $name is not the page with the README's folder filled in"
done
zgrep -qF '/usr/share/doc/vkedit/README.md' "$U/usr/share/man/man1/vkedit.1.gz" ||
    fail "the packaged vkedit.1 does not name /usr/share/doc/vkedit/README.md"

# The changelog's latest entry is this version; the copyright is the machine-readable form
# with the licence's text.
zcat "$U/usr/share/doc/vkedit/changelog.gz" >"$WORK/changelog"
expect_eq "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" "$version" "latest changelog version"
copyright="$U/usr/share/doc/vkedit/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the Expat licence"
grep -qF 'Permission is hereby granted, free of charge' "$copyright" ||
    fail "the copyright file lacks the licence's text"
pass
