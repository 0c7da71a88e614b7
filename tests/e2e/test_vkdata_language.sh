# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# vkdata in the modder's words, as the installed program runs on the demo files: codes and records
# by name, set over many records with --where and relative changes, record names in every report,
# find, check's words, and spreadsheets as they are (labels, other separators, empty lines, JSON).
# Every refusal leaves the file byte-identical. No terminal is needed.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
VKLAYOUT=$(realpath "$3")
demo_files_in "$WORK"
# The two byte positions this script writes at or asks about, from the layout.
layout_at() { "$VKLAYOUT" | sed -n "s/^$1=//p"; }
subunit_weapon=$(layout_at subunit_weapon)
weapon_attack=$(layout_at weapon_attack)
if [ -z "$subunit_weapon" ] || [ -z "$weapon_attack" ]; then fail "vklayout gave no positions"; fi
cd "$WORK" || exit 1

# Runs vkdata with "$@", keeping its exit status in rc and its output in out.txt and err.txt.
run() {
    "$VKDATA" "$@" >out.txt 2>err.txt
    rc=$?
}
expect_rc() { [ "$rc" -eq "$1" ] || fail "$2: exit $rc, not $1: $(cat err.txt)"; }
has_line() { grep -qxF -- "$2" "$1" || fail "no line '$2' in $1: $(cat "$1")"; }
fresh() { cp DEMO.OB X.OB; }
unchanged() { cmp -s DEMO.OB X.OB || fail "$1: the file changed"; }
# Writes the byte $2 at offset $1 of X.OB.
poke() { printf '%b' "\\$(printf '%03o' "$2")" | dd of=X.OB bs=1 seek="$1" conv=notrunc status=none; }

# ---- Codes and records by name ----
fresh
run set X.OB subunits 1-3,7 type=anti-tank service=ss weapon="Panzer I" -n
expect_rc 0 "set by names, dry run"
has_line out.txt 'subunits 1 "I/Pz1" type: 7 (Pz Co) -> 35 (Anti-Tank)'
has_line out.txt 'subunits 2 "II/JP1" service: 10 (Cdn) -> 0 (SS)'
has_line out.txt 'subunits 3 "III/SG1" weapon: 22 (Assault Gn II) -> 7 (Panzer I)'
unchanged "a dry run"
run set X.OB subunits 5 type=Tank
expect_rc 1 "an ambiguous name"
has_line err.txt 'vkdata: type "Tank": one of Tank Regt (17), Tank Bn (19), Anti-Tank (35)'
unchanged "an ambiguous name"
run set X.OB subunits 5 weapon=Panzer
expect_rc 1 "a name matching none whole"
grep -qF 'weapon "Panzer": one of Panzer I (7), Panzer II (18), Panzer III (29)' err.txt ||
    fail "candidates: $(cat err.txt)"
unchanged "a name matching none whole"
run set X.OB subunits 5 attached_to="345th Mtn"
expect_rc 1 "a name of two records"
has_line err.txt 'vkdata: attached_to "345th Mtn": one of 345th Mtn (345), 345th Mtn (1005)'
run set X.OB subunits 5 attached_to=1005
expect_rc 0 "a corps/division unit by its stored value"
"$VKDATA" export X.OB subunits | grep -q '^5,.*,1005,345th Mtn,' || fail "attached_to 1005 exported"
run tables subunits
for names in 'type takes the names Pz Army (1), Pz Korps (2), Pz Div (3), PzGr Div (4),' \
    'Anti-Tank (35), FLAK (36), Inf Div (37), Arbn Bde (38), Bde (39)'; do
    grep -qF "$names" out.txt || fail "the names of sub-unit types: $(cat out.txt)"
done
has_line out.txt \
    'attached_to takes the names of divisions (1..799), of corps (1001..1199) and of hqs (2000..2049)'
"$VKDATA" tables mapdata --json | grep -qF '"name": "Allied"' || fail "tables --json lists the names"
"$VKDATA" tables --json | grep -qF '"field_count": 6' || fail "tables --json names the count field_count"

# ---- Many records at once ----
fresh
run set X.OB weapons all --where 'name~panzer' 'attack*=1.1' --dry-run
expect_rc 0 "the percentage change, dry run"
panzers=$(grep -c '^weapons [0-9]* "Panzer [IVX]*" attack: ' out.txt)
[ "$panzers" -eq 9 ] || fail "nine Panzers: $(cat out.txt)"
has_line out.txt 'weapons 7 "Panzer I" attack: 73 -> 80'
unchanged "a dry run of the percentage change"
"$VKDATA" set X.OB weapons all --where 'name~panzer' --where 'attack>=80' 'attack+=25' >/dev/null 2>err.txt ||
    fail "set with two conditions: $(cat err.txt)"
grep -qxF 'vkdata: weapons 18 "Panzer II" attack: 106 clamped to 100' err.txt || fail "clamp: $(cat err.txt)"
"$VKDATA" diff DEMO.OB X.OB >out.txt
has_line out.txt 'weapons 18 "Panzer II" attack: 81 -> 100'
has_line out.txt 'weapons 40 "Panzer IV" attack: 84 -> 100'
[ "$(wc -l <out.txt)" -eq 2 ] || fail "only the two Panzers of attack 80 or more: $(cat out.txt)"
fresh
run set X.OB weapons all --where 'name~tigr' attack=1
expect_rc 1 "a selection of no record"
[ "$(wc -l <err.txt)" -eq 1 ] || fail "one line for no record: $(cat err.txt)"
unchanged "a selection of no record"
run set X.OB subunits 1-20 'readiness_delay+=100'
expect_rc 1 "one record past what the entry stores"
grep -q 'is not a value the entry stores (0..199)' err.txt || fail "menu refusal: $(cat err.txt)"
unchanged "all or nothing"
run set X.OB weapons all --where 'speed>1' attack=1
expect_rc 1 "a condition on no field"
unchanged "a bad condition"

# ---- Record names in every report ----
fresh
for link in 3=5 5=8 8=3; do
    "$VKDATA" set X.OB hqs "${link%=*}" "reporting_to=${link#*=}" >/dev/null ||
        fail "set of reporting_to $link"
done
poke $((subunit_weapon + 5)) 100
run check X.OB
expect_rc 1 "check of a planted file"
has_line out.txt 'X.OB: subunits 5 "II/TD2" weapon: 100 is read as a weapon, outside the table (1..99)'
has_line out.txt "X.OB: hqs 3 \"1st PzArmy\" reporting_to: the reporting-to chain runs in a circle: \
3 \"1st PzArmy\" -> 5 \"3rd Army\" -> 8 \"6th Army\" -> 3"
[ "$(grep -c 'runs in a circle' out.txt)" -eq 1 ] || fail "one finding per circle: $(cat out.txt)"
run diff DEMO.OB X.OB hqs
has_line out.txt 'hqs 3 "1st PzArmy" reporting_to: 1 (AGrp North) -> 5 (3rd Army)'
"$VKDATA" diff DEMO.OB X.OB hqs --json | grep -qF '"record_name": "1st PzArmy"' ||
    fail "diff --json record_name"
run refs DEMO.OB weapons 7
has_line out.txt 'DEMO.OB: subunits 172 "I/Pz58" weapon: refers to weapons 7 "Panzer I"'
run refs DEMO.OB commanders 3
has_line out.txt 'DEMO.OB: hqs 2 "AGrp South" commander: refers to commanders 3 "V. Dorne"'
run where DEMO.OB $((weapon_attack + 7))
has_line out.txt "DEMO.OB: $((weapon_attack + 7)): weapons 7 \"Panzer I\" attack: 73"
"$VKDATA" export DEMO.OB corps | sed -n 6p | grep -q '^5,x♥-,345th Mtn,' || fail "the shown name of corps 5"
"$VKDATA" export DEMO.OB corps | sed 's/,345th Mtn,/,Anything,/' | "$VKDATA" import X.OB corps - >/dev/null ||
    fail "import passes over shown_name"

# ---- find ----
run find DEMO.OB 'PANZER I'
expect_rc 0 "find"
has_line out.txt 'weapons 7 "Panzer I"'
run find DEMO.OB 'mtn' corps
has_line out.txt 'corps 5 "345th Mtn"'
run find DEMO.OB 'no such name'
expect_rc 1 "find of nothing"
[ ! -s out.txt ] || fail "find of nothing printed: $(cat out.txt)"

# ---- Spreadsheets as they are ----
fresh
printf 'Number;Attack Rating;defense rating\r\n7;80;40\r\n;;\r\n\r\n' >semi.csv
run import X.OB weapons semi.csv
expect_rc 1 "semicolons without -d"
has_line err.txt "semi.csv:1:1: the header holds \";\" where a comma was expected: \
for a file separated by semicolons give -d ';'"
unchanged "semicolons without -d"
"$VKDATA" import X.OB weapons semi.csv -d ';' -n >out.txt 2>err.txt || fail "import -d ';': $(cat err.txt)"
has_line out.txt 'weapons 7 "Panzer I" attack: 73 -> 80'
has_line out.txt 'weapons 7 "Panzer I" defense: 39 -> 40'
"$VKDATA" export DEMO.OB subunits -d ';' >sub.csv || fail "export -d ';'"
head -1 sub.csv | grep -q '^number;name;type;type_name;' || fail "export -d ';': $(head -1 sub.csv)"
"$VKDATA" import X.OB subunits sub.csv --delimiter ';' >/dev/null || fail "import --delimiter ';'"
unchanged "the round trip with semicolons"
printf 'number,attack,defense\n7,,40\n' | "$VKDATA" import X.OB weapons - 2>err.txt
rc=$?
expect_rc 1 "an empty value cell"
has_line err.txt 'stdin:2:2: weapons 7 "Panzer I" attack: the value is empty'
unchanged "an empty value cell"
"$VKDATA" export DEMO.OB weapons --json | sed 's/"attack": 73,/"attack": 74,/' >w.json
run import X.OB weapons w.json -n
expect_rc 0 "import of a .json file"
has_line out.txt 'weapons 7 "Panzer I" attack: 73 -> 74'
"$VKDATA" import X.OB weapons --json - <w.json >/dev/null 2>err.txt || fail "import --json: $(cat err.txt)"
"$VKDATA" diff DEMO.OB X.OB >out.txt
has_line out.txt 'weapons 7 "Panzer I" attack: 73 -> 74'
fresh
# Sub-unit 172's weapon_name cell (after its weapon 7) says another weapon's name.
"$VKDATA" export DEMO.OB subunits | sed 's/^\(172,I\/Pz58,.*\),Panzer I,/\1,panzer ii,/' >names.csv
grep -q '^172,.*,panzer ii,' names.csv || fail "no panzer ii in names.csv"
run import X.OB subunits names.csv -n
expect_rc 0 "a changed name cell"
has_line out.txt 'subunits 172 "I/Pz58" weapon: 7 (Panzer I) -> 18 (Panzer II)'
# And its weapon cell, the ninth, says weapon 8.
sed -i 's/^\(172\(,[^,]*\)\{7\}\),7,/\1,8,/' names.csv
run import X.OB subunits names.csv
expect_rc 1 "a value and a name that disagree"
has_line err.txt \
    'names.csv:173:9: subunits 172 "I/Pz58" weapon: 8 ("Cruiser I") and weapon_name "panzer ii" (18) disagree'
unchanged "a value and a name that disagree"
echo PASS
