# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A mod under git with the lines the README gives: in a temporary repository, two branches that
# change different cells of a scenario file, the terrain map and a map data file merge cleanly
# and hold all the changes and nothing else; a third that changes the same cells otherwise gives
# git's merge conflict with a line naming each field, and the files hold ours; git diff and
# git log -p show field lines. A Markdown README.md stays a text file.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
command -v git >/dev/null || fail "git is needed"
# git finds vkdata by name, as a modder's git does; no configuration of the user's counts.
PATH=$(dirname "$VKDATA"):$PATH
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat LC_ALL=C.UTF-8
mkdir "$WORK/mod" && cd "$WORK/mod" || exit 1
git init -q -b main . || fail "git init"
git config user.name "Mod Tester"
git config user.email "tester@example.invalid"
# The lines of the README.
cat >.gitattributes <<'ATTR'
*.OB diff=vkedit merge=vkedit
*.MAP diff=vkedit merge=vkedit
*.MD diff=vkedit merge=vkedit
ATTR
git config diff.vkedit.textconv "vkdata dump"
git config merge.vkedit.name "vkdata merge"
git config merge.vkedit.driver "vkdata merge --name %P %O %A %B"

# A scenario under a name with a space and a quote: git hands the name on to the driver quoted.
OB="SPRING '44.OB"
{ mkdir "$WORK/demo" && demo_files_in "$WORK/demo"; } || fail "vkdemo failed"
cp "$WORK/demo/DEMO.OB" "$OB"
cp "$WORK/demo/VK.MAP" VK.MAP
mkdir maps && cp "$WORK/demo/DEMO.MD" maps/EAST.MD
printf '# My mod\n\nA spring offensive.\n' >README.md
{ git add -A && git commit -qm "The base"; } || fail "base commit"
# Copies keep the names' endings, which give their kinds.
mkdir "$WORK/base" "$WORK/one" "$WORK/two" "$WORK/ours"
cp "$OB" VK.MAP maps/EAST.MD "$WORK/base/"

# The value of a cell of a file, as dump writes it.
value() { vkdata dump "$1" | awk -v cell="$2" 'index($0, cell " ") == 1 { print $4; exit }'; }
set_cell() { vkdata set "$@" >/dev/null 2>&1 || fail "vkdata set $*"; }
attack=$(value "$OB" "weapons 7 attack")
cost=$(value "$OB" "weapons 9 cost")
commander=$(value "$OB" "hqs 4 commander")
terrain=$(value VK.MAP "terrain 5,3 terrain")
supply=$(value maps/EAST.MD "mapdata 2,2 supply")

git checkout -q -b one
set_cell "$OB" weapons 7 attack=$(((attack + 7) % 101))
set_cell "$OB" subunits 3 name=Neuname
set_cell VK.MAP terrain 5,3 terrain=$(((terrain + 1) % 56))
set_cell maps/EAST.MD mapdata 2,2 supply=$(((supply + 1) % 251))
git commit -qam "One: weapon 7's attack, a sub-unit's name, a terrain level, a supply level"

git checkout -q -b two main
set_cell "$OB" weapons 9 cost=$((cost % 99 + 1))
set_cell "$OB" hqs 4 commander=$(((commander + 1) % 100))
set_cell VK.MAP terrain 8,8 terrain=$((($(value VK.MAP "terrain 8,8 terrain") + 1) % 56))
set_cell maps/EAST.MD mapdata 9,9 hq=$((($(value maps/EAST.MD "mapdata 9,9 hq") + 1) % 250))
git commit -qam "Two: weapon 9's cost, an HQ's commander, another terrain level, an HQ value"

git checkout -q -b three main
set_cell "$OB" weapons 7 attack=$(((attack + 13) % 101))
set_cell VK.MAP terrain 5,3 terrain=$(((terrain + 2) % 56))
set_cell maps/EAST.MD mapdata 2,2 supply=$(((supply + 2) % 251))
git commit -qam "Three: weapon 7's attack, the terrain level and the supply level of one"

# git log -p and git diff show field lines.
git log -p -1 one >log.txt
grep -q "Binary files" log.txt && fail "git log -p: $(grep "Binary files" log.txt)"
for line in "-weapons 7 attack $attack" "+weapons 7 attack $(((attack + 7) % 101))" \
    '+subunits 3 name "Neuname"' "+terrain 5,3 terrain $(((terrain + 1) % 56))" \
    "+mapdata 2,2 supply $(((supply + 1) % 251))"; do
    grep -qxF -- "$line" log.txt || fail "git log -p has no line: $line"
done
git checkout -q one
set_cell VK.MAP terrain 0,0 terrain=$((($(value VK.MAP "terrain 0,0 terrain") + 1) % 56))
git diff >diff.txt
{ grep -qE '^\+terrain 0,0 terrain [0-9]+$' diff.txt && ! grep -q "Binary files" diff.txt; } ||
    fail "git diff: $(cat diff.txt)"
git checkout -q VK.MAP
printf 'More to come.\n' >>README.md
git diff README.md | grep -qxF '+More to come.' || fail "README.md is not text: $(git diff README.md)"
git checkout -q README.md

# Two branches that changed different cells: a clean merge holding all of both and nothing else.
one=$(git rev-parse one)
git merge -q --no-edit two >merge.txt 2>&1 || fail "merge of two: $(cat merge.txt)"
for file in "$OB" VK.MAP maps/EAST.MD; do
    name=$(basename "$file") base=$WORK/base/$(basename "$file")
    want=$( (git show "$one:$file" >"$WORK/one/$name" && vkdata diff "$base" "$WORK/one/$name"
        git show "two:$file" >"$WORK/two/$name" && vkdata diff "$base" "$WORK/two/$name") | sort)
    got=$(vkdata diff "$base" "$file" | sort)
    [ "$(wc -l <<<"$want")" -ge 2 ] || fail "$file: the branches changed too little: $want"
    [ "$got" = "$want" ] || fail "$file after the merge:"$'\n'"$got"$'\n'"wanted:"$'\n'"$want"
done
[ "$(vkdata diff "$WORK/base/$OB" "$OB" | wc -l)" -eq 4 ] || fail "the scenario has not four changes"

# A branch that changed the same cells otherwise: git's conflict, a line per field, ours kept.
git show "HEAD:$OB" >"$WORK/ours/$OB"
git merge --no-edit three >merge.txt 2>&1 && fail "the merge of three succeeded: $(cat merge.txt)"
a1=$(((attack + 7) % 101)) a3=$(((attack + 13) % 101))
t1=$(((terrain + 1) % 56)) t3=$(((terrain + 2) % 56))
s1=$(((supply + 1) % 251)) s3=$(((supply + 2) % 251))
{ grep -qE "^weapons 7 \"[^\"]*\" attack: $attack -> $a1 \| $a3\$" merge.txt &&
    grep -qx "terrain 5,3 terrain: $terrain -> $t1 | $t3" merge.txt &&
    grep -qx "mapdata 2,2 supply: $supply -> $s1 | $s3" merge.txt; } ||
    fail "conflict lines: $(cat merge.txt)"
cmp -s "$WORK/ours/$OB" "$OB" || fail "the scenario does not hold ours: $(vkdata diff "$WORK/ours/$OB" "$OB")"
[ "$(value VK.MAP "terrain 5,3 terrain")" = $(((terrain + 1) % 56)) ] || fail "VK.MAP does not hold ours"
[ "$(git ls-files -u | cut -f2 | sort -u | wc -l)" -eq 3 ] || fail "unmerged: $(git ls-files -u)"
echo PASS
