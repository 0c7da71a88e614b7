# SPDX-License-Identifier: MIT
# `make package`: a Debian package, built here with CPack from the test build into a scratch
# folder, holds what the install step installs, under /usr, and depends on the ncursesw runtime
# as the packaging computed it.
. "$(dirname "$0")/lib.sh" "$@"

BUILD=$(dirname "$VKEDIT")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build"
OUT="$WORK/pkg"
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$OUT") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
deb=$(ls "$OUT"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb made: $(cat "$WORK/cpack.log")"
expect_eq "$(dpkg-deb -f "$deb" Package)" vkedit "package name"
expect_eq "$(dpkg-deb -f "$deb" Version)" "$version" "package version"
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )libncursesw6( |,|$)' ||
    fail "no computed dependency on the ncursesw runtime: $(dpkg-deb -f "$deb" Depends)"

# The same files as the install step puts under /usr, each in its place.
DESTDIR="$WORK/dest" cmake --install "$BUILD" --prefix /usr >/dev/null || fail "cmake --install failed"
want=$(cd "$WORK/dest" && find . -type f | sed 's/^\.//' | sort)
got=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's/^\.//' | sort)
expect_eq "$got" "$want" "files in the package"
for f in /usr/bin/vkedit /usr/bin/vkdemo /usr/bin/vkdata /usr/share/man/man1/vkedit.1 \
    /usr/share/man/man1/vkdata.1 \
    /usr/share/bash-completion/completions/vkdata /usr/share/doc/vkedit/README.md; do
    grep -qx "$f" <<<"$got" || fail "$f is not in the package"
done
dpkg-deb -x "$deb" "$WORK/unpacked"
"$WORK/unpacked/usr/bin/vkedit" --version | grep -qx "vkedit $version" ||
    fail "the packaged vkedit does not run"
"$WORK/unpacked/usr/bin/vkdata" --version | grep -qx "vkdata $version" ||
    fail "the packaged vkdata does not run"
pass
