# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# vkdata never damages a file, through the real program: an output never over one of its inputs
# (by any path), written whole or not at all; the kind of a file by its name's ending, and a length
# that says otherwise; writes only into a file of its kind unless --force; -B as vkedit makes it;
# usage errors and failures as one line with exit 2; the success line of import and set; the
# edges of words, of map locations and of JSON numbers. Every refusal leaves every file
# byte-identical. No terminal is needed. Called as: <vkedit> <vkdemo> <vklayout>.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
SRC=$(realpath "$(dirname "$0")/../..")
mkdir "$WORK/run" "$WORK/start"
demo_files_in "$WORK/start"
cd "$WORK/run" || exit 1

# Runs vkdata; its status in $rc, its output in out.txt and err.txt.
run() {
    "$VKDATA" "$@" >"$WORK/out.txt" 2>"$WORK/err.txt"
    rc=$?
}
err() { cat "$WORK/err.txt"; }
out() { cat "$WORK/out.txt"; }
# A fresh folder of the demo files and the files a case adds.
fresh() {
    find . -mindepth 1 -delete
    cp -p "$WORK/start/"* .
}
# Every file of the folder, its bytes and its mode, and no other file: what a refusal must leave.
snapshot() {
    find . -type f -o -type l | sort | while read -r f; do
        printf '%s %s ' "$f" "$(stat -c %a "$f")"
        cksum <"$f"
    done
}
# refused STATUS WORDS...: the command fails with the status (trouble, 2, with one line on stderr)
# and every file of the folder is as it was.
refused() {
    local want=$1 before
    shift
    before=$(snapshot)
    run "$@"
    [ "$rc" -eq "$want" ] || fail "vkdata $*: exit $rc, expected $want: $(err)"
    [ "$want" -ne 2 ] || [ "$(wc -l <"$WORK/err.txt")" -eq 1 ] ||
        fail "vkdata $*: not one line on stderr: $(err)"
    [ "$(snapshot)" = "$before" ] || fail "vkdata $*: the files changed"
}

# ---- An output never over one of the command's inputs ----
fresh
"$VKDATA" export DEMO.OB weapons >weapons.csv || fail "export"
ln DEMO.OB hard.OB
ln -s DEMO.OB link.csv
ln -s "$WORK/run/DEMO.OB" abs-link.csv
mkdir sub
for out in DEMO.OB ./DEMO.OB "$WORK/run/DEMO.OB" sub/../DEMO.OB hard.OB link.csv abs-link.csv; do
    for json in "" --json; do
        # shellcheck disable=SC2086
        refused 2 export DEMO.OB weapons $json -o "$out"
        grep -qF "$out" "$WORK/err.txt" || fail "-o $out: the line does not name it: $(err)"
        grep -q "nothing written" "$WORK/err.txt" || fail "-o $out: $(err)"
        [ ! -s "$WORK/out.txt" ] || fail "-o $out: something on stdout"
    done
done
refused 2 export VK.MAP terrain --output VK.MAP
# "-" is standard output; a new OUT is written whole; an older OUT keeps its mode.
run export DEMO.OB weapons -o -
{ [ "$rc" -eq 0 ] && cmp -s "$WORK/out.txt" weapons.csv; } || fail "-o - is not standard output"
umask 022
run export DEMO.OB weapons -o new.csv
{ [ "$rc" -eq 0 ] && cmp -s new.csv weapons.csv; } || fail "-o new.csv: $(err)"
[ "$(stat -c %a new.csv)" = 644 ] || fail "a new OUT has mode $(stat -c %a new.csv)"
echo "an older file" >old.csv
chmod 0640 old.csv
run export DEMO.OB weapons -o old.csv
{ [ "$rc" -eq 0 ] && cmp -s old.csv weapons.csv; } || fail "-o old.csv: $(err)"
[ "$(stat -c %a old.csv)" = 640 ] || fail "an older OUT lost its mode: $(stat -c %a old.csv)"
# A device and a FIFO are written directly.
run export DEMO.OB weapons -o /dev/null
[ "$rc" -eq 0 ] || fail "-o /dev/null: $(err)"
mkfifo pipe
cat pipe >from-pipe.csv &
run export DEMO.OB weapons -o pipe
wait $!
{ [ "$rc" -eq 0 ] && cmp -s from-pipe.csv weapons.csv; } || fail "-o a FIFO: $(err)"
[ -p pipe ] || fail "the FIFO was replaced"
# A write that fails (larger than the file size limit) leaves the older OUT whole and no
# temporary file behind.
echo "an older file" >kept.csv
cp kept.csv "$WORK/kept.csv"
(
    trap '' XFSZ
    ulimit -f 2
    "$VKDATA" export DEMO.OB subunits -o kept.csv >"$WORK/out.txt" 2>"$WORK/err.txt"
)
rc=$?
{ [ "$rc" -eq 2 ] && [ "$(wc -l <"$WORK/err.txt")" -eq 1 ]; } || fail "a failed write: exit $rc: $(err)"
cmp -s kept.csv "$WORK/kept.csv" || fail "a failed write changed the older OUT"
[ -z "$(find . -name 'kept.csv?*')" ] || fail "a temporary file was left: $(find . -name 'kept.csv?*')"
refused 2 export DEMO.OB weapons -o no/such/folder.csv
refused 2 export DEMO.OB weapons -o sub

# ---- The kind of a file ----
fresh
cp VK.MAP VK2.MAP
cp VK.MAP vk3.map
cp VK.MAP MAPCOPY
cp DEMO.MD MDCOPY
cp DEMO.OB SCEN.MAP
for map in VK2.MAP vk3.map; do
    run check "$map"
    { [ "$rc" -eq 0 ] && [ ! -s "$WORK/out.txt" ]; } || fail "check $map: exit $rc: $(out | head -3)"
    run export "$map" terrain
    [ "$rc" -eq 0 ] || fail "export $map terrain: $(err)"
done
# The length says another kind: the first finding, or the error, says so and names the --kind.
while read -r file kind length; do
    run check "$file"
    [ "$rc" -eq 1 ] || fail "check $file: exit $rc"
    head -n 1 "$WORK/out.txt" | grep -q "^$file: $length bytes.*--kind $kind" ||
        fail "check $file: the first finding: $(head -n 1 "$WORK/out.txt")"
    run check --kind "$kind" "$file"
    [ "$rc" -eq 0 ] || fail "check --kind $kind $file: exit $rc: $(out | head -3)"
done <<'CASES'
MAPCOPY terrain 11000
MDCOPY mapdata 55000
SCEN.MAP scenario 55098
CASES
refused 2 export MAPCOPY terrain
grep -q -- "--kind terrain" "$WORK/err.txt" || fail "export MAPCOPY terrain: $(err)"
refused 2 export SCEN.MAP weapons
grep -q -- "--kind scenario" "$WORK/err.txt" || fail "export SCEN.MAP weapons: $(err)"

# ---- Writes only into a file of its kind ----
fresh
yes "a line of notes" | head -c 7801 >NOTES.TXT
yes "more notes, and more" | head -c 60000 >BIG.TXT
printf '# Read me\n' >R2.md
head -c 5000 VK.MAP >SHORT.MAP
"$VKDATA" export DEMO.OB weapons >w2.csv
cp w2.csv w4.csv
# Each refusal is "vkdata: FILE: WHY: nothing written (--force writes anyway)"; SIZE in WHY is the
# length of the FILE named.
while IFS='|' read -r words why; do
    # shellcheck disable=SC2086
    refused 2 $words
    file=$(cut -d' ' -f2 <<<"$words")
    message="vkdata: $file: ${why//SIZE/$(wc -c <"$file")}: nothing written (--force writes anyway)"
    [ "$(err)" = "$message" ] || fail "vkdata $words: '$(err)', expected '$message'"
    # shellcheck disable=SC2086
    refused 2 $words --dry-run
done <<'CASES'
set NOTES.TXT weapons 1 attack=5|7801 bytes, a scenario file has 55098
set R2.md mapdata 0,0 supply=1|10 bytes, a map data file has 55000
import w4.csv weapons w2.csv|SIZE bytes, a scenario file has 55098
set SHORT.MAP terrain 0,0 terrain=3|5000 bytes, a terrain map has 11000
set BIG.TXT weapons 1 attack=5|60000 bytes of text (no zero byte, all UTF-8), a scenario file is binary
CASES
# The length of another kind: the refusal names the --kind that fits.
cp VK.MAP MAPCOPY
refused 2 set MAPCOPY weapons 1 attack=5
grep -q -- "--kind terrain" "$WORK/err.txt" || fail "set MAPCOPY: $(err)"
# Reading never refuses a short file.
run export NOTES.TXT weapons
[ "$rc" -eq 0 ] || fail "export of a short file: $(err)"
run check SHORT.MAP
[ "$rc" -eq 1 ] || fail "check of a short map: exit $rc: $(err)"
# --force writes anyway.
run set NOTES.TXT weapons 1 attack=5 --force
[ "$rc" -eq 0 ] || fail "set --force: $(err)"
[ "$(od -An -tu1 -j 11201 -N1 NOTES.TXT | tr -d ' ')" = 5 ] || fail "set --force wrote no byte"

# ---- -B: FILE~ as vkedit -B makes it ----
fresh
chmod 0604 DEMO.OB
run set DEMO.OB weapons 5 attack=77 --dry-run -B
[ ! -e DEMO.OB~ ] || fail "a dry run made a copy"
run set DEMO.OB weapons 5 attack="$("$VKDATA" export DEMO.OB weapons | awk -F, '$1 == 5 { print $3 }')" -B
{ [ "$rc" -eq 0 ] && [ ! -e DEMO.OB~ ]; } || fail "a set that changes nothing made a copy"
while read -r file words; do
    cp -p "$file" "$WORK/before"
    # shellcheck disable=SC2086
    run $words -B
    [ "$rc" -eq 0 ] || fail "vkdata $words -B: $(err)"
    cmp -s "$file~" "$WORK/before" || fail "vkdata $words -B: $file~ is not the file as it was"
    cmp -s "$file" "$WORK/before" && fail "vkdata $words -B: $file did not change"
    [ "$(stat -c %a "$file~")" = "$(stat -c %a "$file")" ] || fail "$file~ has mode $(stat -c %a "$file~")"
done <<'CASES'
DEMO.OB set DEMO.OB weapons 5 attack=77
DEMO.OB set DEMO.OB weapons 5 attack=78
DEMO.MD set DEMO.MD mapdata 3,4 supply=99
VK.MAP set VK.MAP terrain 10,50 terrain=7
CASES
# A FILE~ that is a symbolic link is replaced itself; a copy that cannot be made writes nothing.
echo "keep me" >target
ln -sf target VK.MAP~
cp VK.MAP "$WORK/before"
run set VK.MAP terrain 10,50 terrain=8 --backup
{ [ "$rc" -eq 0 ] && [ ! -L VK.MAP~ ] && cmp -s VK.MAP~ "$WORK/before"; } || fail "-B over a link: $(err)"
[ "$(cat target)" = "keep me" ] || fail "-B wrote into the link's target"
rm -f DEMO.OB~
mkdir DEMO.OB~
refused 2 set DEMO.OB weapons 5 attack=79 -B
[ "$(err)" = "vkdata: DEMO.OB~: no backup could be made (Is a directory): nothing written" ] || fail "$(err)"
[ -z "$(find . -name 'DEMO.OB~.*')" ] || fail "a temporary copy was left behind"

# ---- One style of usage error ----
fresh
while IFS='|' read -r words message; do
    # shellcheck disable=SC2086
    refused 2 $words
    [ ! -s "$WORK/out.txt" ] || fail "vkdata $words: something on stdout"
    grep -qE "^vkdata: .*; try 'vkdata ([a-z]+ )?--help'$" "$WORK/err.txt" || fail "vkdata $words: $(err)"
    grep -qiE "following argument|is required|subcommand|Run with" "$WORK/err.txt" &&
        fail "vkdata $words: the library's words: $(err)"
    [ -z "$message" ] || [ "$(err)" = "$message" ] || fail "vkdata $words: '$(err)', expected '$message'"
done <<'CASES'
bogus|vkdata: unknown command 'bogus'; try 'vkdata --help'
|vkdata: no command given; try 'vkdata --help'
--bogus|vkdata: unknown option '--bogus'; try 'vkdata --help'
export DEMO.OB|vkdata: export: missing operand TABLE; try 'vkdata export --help'
export DEMO.OB weapons --dry-run|vkdata: export takes no option '--dry-run'; try 'vkdata export --help'
export DEMO.OB weapons --bogus|vkdata: export: unknown option '--bogus'; try 'vkdata export --help'
export DEMO.OB weapons more|vkdata: export: unexpected operand 'more'; try 'vkdata export --help'
export DEMO.OB weapons --kind|vkdata: export: the option '--kind' needs a value; try 'vkdata export --help'
export DEMO.OB weapons -o|vkdata: export: the option '-o' needs a value; try 'vkdata export --help'
export DEMO.OB weapons --kind=bogus|
set DEMO.OB weapons|vkdata: set: missing operand WHICH; try 'vkdata set --help'
set DEMO.OB weapons 5 attack=1 -o x.csv|vkdata: set takes no option '-o'; try 'vkdata set --help'
check|vkdata: check: missing operand FILE; try 'vkdata check --help'
diff DEMO.OB --json|vkdata: diff: missing operand B; try 'vkdata diff --help'
CASES
# A failed write to standard output, as any exception: one line, exit 2.
for words in "export DEMO.OB weapons" "export DEMO.OB weapons --json" "tables" \
    "diff DEMO.OB VK.MAP --kind terrain"; do
    # shellcheck disable=SC2086
    "$VKDATA" $words >/dev/full 2>"$WORK/err.txt"
    rc=$?
    { [ "$rc" -eq 2 ] && [ "$(err)" = "vkdata: standard output: the write failed" ]; } ||
        fail "vkdata $words >/dev/full: exit $rc: $(err)"
done

# ---- The success line of import and set ----
fresh
cp DEMO.OB COPY.OB
"$VKDATA" export DEMO.OB weapons | awk -F, 'BEGIN { OFS = "," } NR == 1 || NR > 10 { print; next }
    { $3 = ($3 + 1) % 90; print }' >plus.csv
run import COPY.OB weapons plus.csv
{ [ "$rc" -eq 0 ] && [ "$(out)" = "COPY.OB: 9 cells changed in 9 weapons" ]; } ||
    fail "import: '$(out)' $(err)"
cp DEMO.OB COPY.OB
run import COPY.OB weapons plus.csv --verbose
[ "$rc" -eq 0 ] || fail "import --verbose: $(err)"
[ "$(head -n 1 "$WORK/out.txt")" = "COPY.OB: 9 cells changed in 9 weapons" ] ||
    fail "import --verbose: $(out)"
[ "$(tail -n +2 "$WORK/out.txt")" = "$("$VKDATA" diff DEMO.OB COPY.OB)" ] ||
    fail "the --verbose lines are not diff's: $(out)"
cp DEMO.OB COPY.OB
run import COPY.OB weapons plus.csv --quiet
{ [ "$rc" -eq 0 ] && [ ! -s "$WORK/out.txt" ] && [ ! -s "$WORK/err.txt" ]; } ||
    fail "import --quiet: $(out)$(err)"
cmp -s COPY.OB DEMO.OB && fail "import --quiet wrote nothing"
run set COPY.OB weapons 5 attack=150 defense=3
{ [ "$rc" -eq 0 ] && [ "$(out)" = "COPY.OB: 2 cells changed in 1 weapon" ]; } || fail "set: '$(out)'"
grep -q "150 clamped to 100" "$WORK/err.txt" || fail "set: the clamp is not reported: $(err)"
run set COPY.OB weapons 5 attack=100
{ [ "$rc" -eq 0 ] && [ "$(out)" = "COPY.OB: no cell changed" ]; } || fail "set of the same value: '$(out)'"
run set DEMO.MD mapdata 3,4 supply=7 control=103 --verbose
{ [ "$rc" -eq 0 ] && [ "$(head -n 1 "$WORK/out.txt")" = "DEMO.MD: 2 cells changed in 1 location" ]; } ||
    fail "set of a map location: '$(out)'"
run set COPY.OB weapons 5 bogus=1 --quiet
{ [ "$rc" -eq 1 ] && [ -s "$WORK/err.txt" ]; } || fail "--quiet hid an error"

# ---- Edges: a word's bounds, the map's edges, JSON numbers ----
fresh
cp DEMO.OB COPY.OB
word_at() { od -An -td2 -j "$2" -N2 "$1" | tr -d ' '; }
POOL_3=$(("$("$VKDATA" tables aircraft | awk '$1 == "pool" { print $3 }')" + 3 * 2))
for value in 32767 -32768 0; do
    run set COPY.OB aircraft 3 pool=$value
    [ "$rc" -eq 0 ] || fail "set aircraft 3 pool=$value: exit $rc: $(err)"
    [ "$(word_at COPY.OB $POOL_3)" = "$value" ] ||
        fail "aircraft 3 pool holds $(word_at COPY.OB $POOL_3), not $value"
done
refused 1 set COPY.OB aircraft 3 pool=32768
refused 1 set COPY.OB aircraft 3 pool=-32769
# Map locations: x 0..109, y 0..99, by set and by import; nothing wraps to the next row.
for at in 110,0 110,5 -1,0 0,100 0,-1 11000,0; do
    refused 1 set DEMO.MD mapdata "$at" supply=1
    refused 1 set VK.MAP terrain "$at" terrain=1
done
printf 'x,y,supply\n110,5,1\n' >edge.csv
refused 1 import DEMO.MD mapdata edge.csv
run set DEMO.MD mapdata 109,99 supply=1
[ "$rc" -eq 0 ] || fail "set of location 109,99: $(err)"
# export --json: numbers as JSON numbers, names as strings, for every table.
for t in $("$VKDATA" tables | awk 'NR > 1 { print $1 "," $2 }'); do
    table=${t%,*}
    file=DEMO.OB
    [ "${t#*,}" = terrain ] && file=VK.MAP
    [ "${t#*,}" = mapdata ] && file=DEMO.MD
    "$VKDATA" tables "$table" --json >fields.json || fail "tables $table --json"
    "$VKDATA" export "$file" "$table" --json >records.json || fail "export $file $table --json"
    python3 - "$table" <<'PY' || fail "export --json of $table"
import json, sys
fields = json.load(open("fields.json"))["fields"]
records = json.load(open("records.json"))
assert records, "no records"
def is_int(v): return isinstance(v, int) and not isinstance(v, bool)
for r in records:
    keys = [k for k in ("number", "x", "y") if k in r]
    assert keys, f"no key in {r}"
    for k in keys: assert is_int(r[k]), f"{k} is {r[k]!r}"
    for f in fields:
        v = r[f["name"]]
        if f["kind"] == "name": assert isinstance(v, str), f"{f['name']} is {v!r}"
        else: assert is_int(v), f"{sys.argv[1]} {f['name']} is {v!r}, not a number"
        if f["name"] + "_name" in r: assert isinstance(r[f["name"] + "_name"], str)
PY
done

# ---- The manual page ----
if command -v mandoc >/dev/null; then
    lint=$(mandoc -Tlint "$SRC/man/vkdata.1" 2>&1)
    [ -z "$lint" ] || fail "mandoc -Tlint man/vkdata.1: $lint"
fi
for word in $("$VKDATA" tables | awk 'NR > 1 { print $1 }') --force --backup --verbose --quiet --kind \
    --where --delimiter EXAMPLES "EXIT STATUS" 9700 52201 vkedit vkdemo; do
    grep -qF -- "${word//-/\\-}" "$SRC/man/vkdata.1" || fail "vkdata.1 does not mention $word"
done
echo PASS
