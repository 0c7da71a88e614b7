# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# vkdata as the installed program runs: version, an export imported back changes no byte, set
# and diff with their exit statuses, a coded value's name in export and diff, check of the demo
# files, where on a shared byte, and bad input as one line on stderr with exit 2. No terminal is
# needed.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
demo_files_in "$WORK"
cd "$WORK" || exit 1

[ "$("$VKDATA" --version)" = "vkdata $("$VKDATA" --version | cut -d' ' -f2)" ] || fail "version line"
"$VKDATA" --version | grep -qE '^vkdata [0-9]+\.[0-9]+\.[0-9]+$' || fail "version is not vkdata X.Y.Z"

cp DEMO.OB COPY.OB
for t in $("$VKDATA" tables | awk 'NR > 1 && $2 == "scenario" { print $1 }'); do
    "$VKDATA" export DEMO.OB "$t" | "$VKDATA" import COPY.OB "$t" - || fail "import of $t"
done
cmp -s DEMO.OB COPY.OB || fail "export imported back changed bytes"
{ "$VKDATA" export DEMO.MD mapdata -o md.csv && "$VKDATA" import DEMO.MD mapdata md.csv; } ||
    fail "map data round trip"

"$VKDATA" set COPY.OB hqs 3 service=2 >/dev/null 2>&1 || fail "set of an HQ's service"
"$VKDATA" export COPY.OB hqs | grep -qE '^3,[^,]*,[0-9]+,[^,]*,2,Lw,' ||
    fail "hqs 3 service_name: $("$VKDATA" export COPY.OB hqs | sed -n 5p)"
"$VKDATA" diff DEMO.OB COPY.OB hqs | grep -qE '^hqs 3 "[^"]*" service: [0-9]+( \([^)]*\))? -> 2 \(Lw\)$' ||
    fail "diff of a named code"
cp DEMO.OB COPY.OB
"$VKDATA" set COPY.OB weapons 5 attack=150 2>err.txt || fail "set"
grep -q "attack: 150 clamped to 100" err.txt || fail "clamp not reported: $(cat err.txt)"
"$VKDATA" diff DEMO.OB COPY.OB >diff.txt
[ $? -eq 1 ] || fail "diff of different files did not exit 1"
grep -qE '^weapons 5 "[^"]*" attack: [0-9]+ -> 100$' diff.txt || fail "diff line: $(cat diff.txt)"
"$VKDATA" diff DEMO.OB DEMO.OB >/dev/null || fail "diff of equal files did not exit 0"

"$VKDATA" check DEMO.OB || fail "the demo file has findings"
[ "$("$VKDATA" where DEMO.OB 52201 | wc -l)" -eq 2 ] || fail "where 52201 does not name both owners"

"$VKDATA" export NOPE.OB weapons >out.txt 2>err.txt
[ $? -eq 2 ] || fail "a missing file did not exit 2"
{ [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "NOPE.OB: No such file or directory" err.txt; } ||
    fail "missing file: $(cat err.txt)"
"$VKDATA" export . weapons 2>err.txt
{ [ $? -eq 2 ] && grep -q "is a directory" err.txt; } || fail "a directory: $(cat err.txt)"
"$VKDATA" export VK.MAP weapons 2>err.txt
{ [ $? -eq 2 ] && grep -q "holds no table weapons" err.txt; } || fail "wrong kind: $(cat err.txt)"
printf 'number,attack\n5,"open\n' | "$VKDATA" import COPY.OB weapons 2>err.txt
{ [ $? -eq 1 ] && grep -q "stdin:2:3: a quoted field is not closed" err.txt; } ||
    fail "open quote: $(cat err.txt)"
echo PASS
