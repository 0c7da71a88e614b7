#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The lint gate, run by `make lint`: every tool below on every file of its kind, and a failure on
# any finding. By hand: bash tools/lint.sh LINT_BUILD PACKAGE_BUILD [JOBS], where LINT_BUILD is a
# configured build folder (its compile_commands.json) and PACKAGE_BUILD the folder of `make
# package`. What each tool checks and what it leaves out is set here and in .shellcheckrc and
# .clang-tidy, so that a new file is checked without any change to the gate.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
LINT_BUILD=$(realpath "${1:?usage: lint.sh LINT_BUILD PACKAGE_BUILD [JOBS]}")
PKG_BUILD=$(realpath "${2:?usage: lint.sh LINT_BUILD PACKAGE_BUILD [JOBS]}")
JOBS=${3:-$(nproc)}
DB=$LINT_BUILD/compile_commands.json
[ -f "$DB" ] || { echo "lint: no $DB: configure $LINT_BUILD first" >&2; exit 2; }
OUT=$LINT_BUILD/lint
rm -rf "$OUT" && mkdir -p "$OUT/cppcheck-build"

failed=0
# report NAME FILE: the findings of one tool, one a line, and their count.
report() {
    local count
    count=$(grep -c . "$2")
    if [ "$count" -gt 0 ]; then
        cat "$2"
        failed=1
    fi
    printf 'lint: %-11s %d finding(s)\n' "$1" "$count" | tee -a "$OUT/summary"
}

# The tree's own files: tracked, and new ones not ignored (build folders are); outside a git
# checkout of its own, every file but the build folders'.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    git ls-files --cached --others --exclude-standard -z >"$OUT/files"
else
    find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%P\0' >"$OUT/files"
fi

# ---- shellcheck: every shell script, by name (*.sh, the completion) or by its #! line.
while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    case $f in
        *.sh | data/completion/*) printf '%s\0' "$f" ;;
        *) head -n 1 "$f" | grep -qE '^#!.*[/ ](ba)?sh( |$)' && printf '%s\0' "$f" ;;
    esac
done <"$OUT/files" >"$OUT/scripts"
xargs -0 -r shellcheck -f gcc <"$OUT/scripts" >"$OUT/shellcheck" 2>&1
report shellcheck "$OUT/shellcheck"

# ---- mandoc: every manual page, at the style level. Left out: "input text line longer than 80
# bytes", as the pages are written to the tree's 110 columns and mandoc refills text anyway.
find man -name '*.[1-9]' -print0 | sort -z | xargs -0 -r mandoc -Tlint -W style 2>&1 |
    grep -v 'STYLE: input text line longer than 80 bytes' >"$OUT/mandoc"
report mandoc "$OUT/mandoc"

# ---- clang-tidy (.clang-tidy): every source file of the compile database, JOBS at a time; a
# finding in a header shows once however many files include it.
python3 -c '
import json, os, sys
root = os.getcwd() + "/"
files = {os.path.realpath(os.path.join(e["directory"], e["file"])) for e in json.load(open(sys.argv[1]))}
print("\n".join(sorted(f for f in files if f.startswith(root))))' "$DB" >"$OUT/sources"
xargs -r -P "$JOBS" -n 1 clang-tidy -p "$LINT_BUILD" --quiet <"$OUT/sources" >"$OUT/clang-tidy.log" 2>&1
grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$OUT/clang-tidy.log" | sort -u >"$OUT/clang-tidy"
if ! [ -s "$OUT/clang-tidy" ] && grep -q 'Error while processing' "$OUT/clang-tidy.log"; then
    grep 'Error while processing' "$OUT/clang-tidy.log" >"$OUT/clang-tidy"
fi
report clang-tidy "$OUT/clang-tidy"

# ---- cppcheck: the same files. Left out: useStlAlgorithm, which proposes an algorithm for every
# plain loop, a matter of taste the code does not follow. A finding cppcheck is wrong about is
# marked where it stands (// cppcheck-suppress ID ; why).
cppcheck --project="$DB" --enable=warning,style,performance,portability --inline-suppr \
    --library=googletest --std=c++20 -j "$JOBS" --quiet --cppcheck-build-dir="$OUT/cppcheck-build" \
    --suppress=useStlAlgorithm --template='{file}:{line}:{column}: {severity}: {message} [{id}]' \
    2>"$OUT/cppcheck" >/dev/null
report cppcheck "$OUT/cppcheck"

# ---- lintian on the package, every tag shown (an override in packaging/lintian-overrides says
# why it does not apply); hardening-check on its programs. Control flow protection is not asked
# of hardening-check: the compiler instruments the code, but the linker can only mark a program
# when every object in it is marked, and the C library's start files here are not.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PKG_BUILD/CMakeCache.txt")
debs=("$PKG_BUILD"/vkedit_"$version"_*.deb)
if [ -z "$version" ] || ! [ -f "${debs[0]}" ]; then
    echo "lint: no package in $PKG_BUILD: make package first" >"$OUT/lintian"
else
    lintian --pedantic -E -I --fail-on error,warning,info,pedantic "${debs[0]}" 2>&1 |
        grep -v '^running with root privileges is not recommended!$' >"$OUT/lintian"
    dpkg-deb -x "${debs[0]}" "$OUT/package"
    for p in "$OUT"/package/usr/bin/*; do
        hardening-check --nocfprotection --quiet "$p" 2>&1 | sed "s|$OUT/package||"
    done >"$OUT/hardening-check"
fi
report lintian "$OUT/lintian"
report hardening "$OUT/hardening-check"

if [ "$failed" -ne 0 ]; then
    echo "lint: failed (findings above; all of them in $OUT)" >&2
    exit 1
fi
echo "lint: passed"
