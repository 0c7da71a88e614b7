# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# `make install DESTDIR=... PREFIX=...` puts the programs in bin, every manual page compressed in
# share/man/man1 (vkedit.1 naming the README where it is installed), and the README, the copyright
# and the changelog in share/doc/vkedit, under DESTDIR and PREFIX, and nothing else. It installs
# from the test build, so nothing is built and the source tree is left alone.
. "$(dirname "$0")/lib.sh" "$@"

SRC=$(realpath "$(dirname "$0")/../..")
BUILD=$(dirname "$VKEDIT")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
DEST="$WORK/dest"
PREFIX=/opt/vk

make -s -C "$SRC" install-files BUILD="$BUILD" DESTDIR="$DEST" PREFIX="$PREFIX" >"$WORK/install.log" 2>&1 ||
    fail "make install-files failed: $(cat "$WORK/install.log")"

# Every file in its place: the programs that were built, the pages and the README in the source;
# and nothing outside the folders these go to (the completions of the data tool go to theirs).
want=""
for p in vkedit vkdemo vkdata; do
    [ -x "$BUILD/$p" ] && want+="$PREFIX/bin/$p"$'\n'
done
for page in "$SRC"/man/*.1; do want+="$PREFIX/share/man/man1/$(basename "$page").gz"$'\n'; done
for doc in README.md copyright changelog.gz; do want+="$PREFIX/share/doc/vkedit/$doc"$'\n'; done
got=$(cd "$DEST" && find . -type f -o -type l | sed 's/^\.//' | sort)
missing=$(comm -23 <(printf '%s' "$want" | sort) <(echo "$got"))
[ -z "$missing" ] || fail "not installed: $missing"
stray=$(echo "$got" | grep -v -e "^$PREFIX/bin/[^/]*$" -e "^$PREFIX/share/man/man1/[^/]*\.1\.gz$" \
    -e "^$PREFIX/share/doc/vkedit/[^/]*$" -e "^$PREFIX/share/bash-completion/completions/[^/]*$")
[ -z "$stray" ] || fail "installed in no place of ours: $stray"
"$DEST$PREFIX/bin/vkedit" --version | grep -qx "vkedit $version" || fail "the installed vkedit does not run"
cmp -s "$DEST$PREFIX/share/doc/vkedit/README.md" "$SRC/README.md" || fail "the installed README differs"
zcat "$DEST$PREFIX/share/man/man1/vkedit.1.gz" | grep -qF "$PREFIX/share/doc/vkedit/README.md" ||
    fail "the installed vkedit.1 does not name $PREFIX/share/doc/vkedit/README.md"
if zgrep -qF '@VKEDIT_DOCDIR@' "$DEST$PREFIX"/share/man/man1/*.gz; then
    fail "an installed page keeps @VKEDIT_DOCDIR@"
fi
pass
