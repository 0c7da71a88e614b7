# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# vkdata dump, undump and merge as the installed program runs them: the demo files through dump
# and undump byte for byte, a refused line with its number and nothing written, the outputs that
# are refused, -B; merge's exit statuses, its conflict lines, --prefer, --dry-run, --name and -o.
# No terminal is needed.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
demo_files_in "$WORK"
cd "$WORK" || exit 1
# Runs vkdata; $status is its exit status, err.txt its standard error.
run() { "$VKDATA" "$@" 2>err.txt; status=$?; }
same() { cmp -s "$1" "$2" || fail "$3: $1 and $2 differ"; }

# ---- dump and undump ----
for f in DEMO.OB VK.MAP DEMO.MD; do
    "$VKDATA" dump "$f" >"$f.txt" || fail "dump of $f"
    "$VKDATA" undump - -o "back.$f" <"$f.txt" || fail "undump of $f from standard input"
    same "$f" "back.$f" "dump then undump of $f"
done
"$VKDATA" undump DEMO.OB.txt >out.bin || fail "undump to standard output"
same DEMO.OB out.bin "undump to standard output"
[ "$(head -n 1 DEMO.OB.txt)" = "length 55098" ] || fail "first line: $(head -n 1 DEMO.OB.txt)"
grep -qE '^subunits [0-9]+ type 20  # TD Bn$' DEMO.OB.txt || fail "no looked-up name as a comment"
grep -qE '^weapons 7 name "[^"]*"$' DEMO.OB.txt || fail "no quoted name line"
grep -qE '^[a-z]+ [0-9,]+ "' DEMO.OB.txt && fail "a record name after the number"
grep -qE '^(corps|hqs) [1-9][0-9]* (x|y|symbol) ' DEMO.OB.txt && fail "a shared cell outside its home"
grep -qE '^terrain 109,99 terrain [0-9]+$' VK.MAP.txt || fail "terrain lines"
"$VKDATA" dump DEMO.OB | cmp -s - DEMO.OB.txt || fail "two dumps of one file differ"

# A line undump cannot read: its number, exit 1, nothing written.
line=$(grep -n '^weapons 7 attack ' DEMO.OB.txt | cut -d: -f1)
sed "${line}s/attack .*/attack 300/" DEMO.OB.txt >bad.txt
cp DEMO.OB keep.OB
run undump bad.txt -o keep.OB
[ "$status" -eq 1 ] || fail "a refused line: exit $status"
grep -qF "bad.txt:$line: weapons 7 attack: 300 is outside a byte (0..255)" err.txt ||
    fail "refusal: $(cat err.txt)"
same DEMO.OB keep.OB "a refused undump"
run undump bad.txt -o new.OB
{ [ "$status" -eq 1 ] && [ ! -e new.OB ]; } || fail "a refused undump made new.OB"

# The output may not be the dump itself, by any name; a terminal does not get the bytes.
cp DEMO.OB.txt self.txt
ln -s self.txt link.txt
run undump self.txt -o link.txt
{ [ "$status" -eq 2 ] && [ "$(wc -l <err.txt)" -eq 1 ]; } ||
    fail "undump over its own dump: $status $(cat err.txt)"
same DEMO.OB.txt self.txt "undump over its own dump"
script -qec "'$VKDATA' undump DEMO.OB.txt; echo status=\$?" /dev/null >tty.txt
{ grep -q "would go to the terminal" tty.txt && grep -q "status=2" tty.txt; } ||
    fail "undump to a terminal: $(cat tty.txt)"

# -B keeps the file it replaces.
cp VK.MAP old.MAP
"$VKDATA" undump -B DEMO.MD.txt -o old.MAP || fail "undump -B"
same VK.MAP old.MAP~ "the copy -B keeps"
same DEMO.MD old.MAP "undump -B"

# ---- merge ----
cp DEMO.OB base.OB
cp DEMO.OB ours.OB
cp DEMO.OB theirs.OB
"$VKDATA" set ours.OB weapons 7 attack=80 >/dev/null 2>&1 || fail "set ours"
"$VKDATA" set theirs.OB weapons 9 cost=12 >/dev/null 2>&1 || fail "set theirs"
cp ours.OB ours.before
run merge base.OB ours.OB theirs.OB --dry-run
[ "$status" -eq 0 ] || fail "dry run of a clean merge: exit $status $(cat err.txt)"
same ours.before ours.OB "a dry run"
run merge base.OB ours.OB ours.OB -n -o base.OB
[ "$status" -eq 0 ] || fail "a dry run names no output: exit $status $(cat err.txt)"
run merge base.OB ours.OB theirs.OB -o merged.OB
[ "$status" -eq 0 ] || fail "clean merge into -o: exit $status $(cat err.txt)"
same ours.before ours.OB "a merge into -o"
[ "$("$VKDATA" diff base.OB merged.OB)" = "$(printf '%s\n' "$("$VKDATA" diff base.OB ours.OB)" \
    "$("$VKDATA" diff base.OB theirs.OB)")" ] || fail "the merge holds: $("$VKDATA" diff base.OB merged.OB)"
run merge base.OB ours.OB theirs.OB
[ "$status" -eq 0 ] || fail "clean merge into OURS: exit $status"
same merged.OB ours.OB "a merge into OURS"

# A conflict: one line, exit 1, OURS holds ours; --prefer settles it and exits 0.
cp base.OB ours.OB
"$VKDATA" set ours.OB weapons 7 attack=80 >/dev/null 2>&1
"$VKDATA" set theirs.OB weapons 7 attack=85 >/dev/null 2>&1
was=$(grep '^weapons 7 attack ' DEMO.OB.txt | cut -d' ' -f4)
"$VKDATA" merge base.OB ours.OB theirs.OB -o conflict.OB >out.txt
[ $? -eq 1 ] || fail "a conflict did not exit 1"
{ grep -qxE "weapons 7 \"[^\"]*\" attack: $was -> 80 \\| 85" out.txt && [ "$(wc -l <out.txt)" -eq 1 ]; } ||
    fail "conflict lines: $(cat out.txt)"
"$VKDATA" diff ours.OB conflict.OB | grep -q 'attack' && fail "the conflict does not hold ours"
"$VKDATA" merge --prefer theirs base.OB ours.OB theirs.OB -o theirs-won.OB >out.txt ||
    fail "--prefer theirs did not exit 0"
grep -q "attack: $was -> 80 | 85" out.txt || fail "--prefer does not list the conflict"
"$VKDATA" dump theirs-won.OB | grep -qx 'weapons 7 attack 85' || fail "--prefer theirs holds ours"

# OUT may be OURS, never BASE or THEIRS, by any path or link; trouble is exit 2, nothing written.
ln -s theirs.OB their-link.OB
cp theirs.OB theirs.before
for out in base.OB ./theirs.OB their-link.OB; do
    run merge base.OB ours.OB theirs.OB -o "$out"
    { [ "$status" -eq 2 ] && [ "$(wc -l <err.txt)" -eq 1 ]; } || fail "-o $out: exit $status $(cat err.txt)"
done
same DEMO.OB base.OB "-o BASE"
same theirs.before theirs.OB "-o THEIRS"
run merge base.OB ours.OB missing.OB
{ [ "$status" -eq 2 ] && grep -q "missing.OB" err.txt; } || fail "a missing THEIRS: $status $(cat err.txt)"
run merge base.OB ours.OB VK.MAP
[ "$status" -eq 2 ] || fail "files of two kinds: exit $status"

# -B keeps the OURS it replaces.
cp ours.OB ours.kept
"$VKDATA" merge -B --prefer ours base.OB ours.OB theirs.OB >/dev/null || fail "merge -B"
same ours.kept ours.OB~ "the copy merge -B keeps"

# --name gives the kind to files under temporary names.
cp VK.MAP m.base
cp VK.MAP m.ours
cp VK.MAP m.theirs
level=$(grep '^terrain 5,3 terrain ' VK.MAP.txt | cut -d' ' -f4)
ours=$(((level + 1) % 56)) theirs=$(((level + 2) % 56))
"$VKDATA" set --kind terrain m.ours terrain 5,3 terrain=$ours >/dev/null 2>&1 || fail "set terrain"
"$VKDATA" set --kind terrain m.theirs terrain 5,3 terrain=$theirs >/dev/null 2>&1
"$VKDATA" merge --name maps/VK.MAP m.base m.ours m.theirs >out.txt
{ [ $? -eq 1 ] && [ "$(cat out.txt)" = "terrain 5,3 terrain: $level -> $ours | $theirs" ]; } ||
    fail "--name: $(cat out.txt)"
echo PASS
