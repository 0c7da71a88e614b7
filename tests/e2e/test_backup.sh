# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# -B: before the first change to a file in a run (the scenario, VK.MAP, a ".MD" map data file), a
# copy FILE~ with the same permissions; later changes in the run leave it alone; the next run
# replaces it; a FILE~ that is a symbolic link is replaced itself; a copy that cannot be made
# refuses the change and writes nothing.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
cd "$WORK/run" || fail "no work folder"
chmod 0604 DEMO.OB
cp -p DEMO.OB "$WORK/start.OB"
cp VK.MAP "$WORK/start.MAP"
mode() { stat -c %a "$1"; }

# Sets field b of the weapon shown to a value, waiting for the screen to show it.
attack() {
    keys b
    wait_row 22 "Enter Attack Rating"
    wait_row 23 "?"
    type_text "$1"
    keys Enter
}

start_vkedit_with -B DEMO.OB
wait_for "Select Editing Option"
keys a
wait_row 0 "Valdremarkton Weapon Editor"
[ -e DEMO.OB~ ] && fail "a copy was made before any change"
attack 77
wait_at 4 25 "    77"
cmp -s DEMO.OB~ "$WORK/start.OB" || fail "DEMO.OB~ is not the file as it was"
expect_eq "$(mode DEMO.OB~)" 604 "permissions of DEMO.OB~"
expect_eq "$(byte_at DEMO.OB 11201)" 77 "the change itself"
attack 78
wait_at 4 25 "    78"
keys Escape
wait_for "Select Editing Option"
keys a
wait_row 0 "Valdremarkton Weapon Editor"
attack 79
wait_at 4 25 "    79"
cmp -s DEMO.OB~ "$WORK/start.OB" || fail "DEMO.OB~ was written again in the same run"
keys Escape
wait_for "Select Editing Option"
# The terrain map gets its own copy.
keys n
wait_row 0 "Valdremarkton Map Terrain Editor"
keys a
wait_row 23 "?"
type_text "7"
keys Enter
wait_at 5 20 "     7"
cmp -s VK.MAP~ "$WORK/start.MAP" || fail "VK.MAP~ is not the map as it was"
keys q
wait_for "Select Editing Option"
# And so does the map data file (a ".MD" name): the control of X 0, Y 0 handed to the other side.
cp DEMO.MD "$WORK/start.MD"
control_0_0=$(map_offset control 0 0)
if [ "$(byte_at DEMO.MD "$control_0_0")" = 1 ]; then
    answer=a shown="   103    Allied" stored=103
else
    answer=g shown="     1    Axis" stored=1
fi
open_demo_map_data
keys b
wait_row 23 "?"
type_text "$answer"
keys Enter
wait_at 6 20 "$shown"
expect_eq "$(byte_at DEMO.MD "$control_0_0")" "$stored" "the change to DEMO.MD itself"
[ -e DEMO.MD~ ] || fail "vkedit -B made no copy of DEMO.MD"
cmp -s DEMO.MD~ "$WORK/start.MD" || fail "DEMO.MD~ is not the map data as it was"
expect_eq "$(mode DEMO.MD~)" "$(mode DEMO.MD)" "permissions of DEMO.MD~"
keys q
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"

# The next run replaces the copy with the file as that run found it; a symbolic link as FILE~ is
# replaced itself and its target keeps its bytes.
cp DEMO.OB "$WORK/second.OB"
echo "keep me" >"$WORK/target"
ln -sf "$WORK/target" VK.MAP~
start_vkedit_with -B DEMO.OB
wait_for "Select Editing Option"
keys a
wait_row 0 "Valdremarkton Weapon Editor"
attack 5
wait_at 4 25 "     5"
cmp -s DEMO.OB~ "$WORK/second.OB" || fail "DEMO.OB~ was not replaced by the next run"
keys Escape
wait_for "Select Editing Option"
cp VK.MAP "$WORK/second.MAP"
keys n
wait_row 0 "Valdremarkton Map Terrain Editor"
keys a
wait_row 23 "?"
type_text "8"
keys Enter
wait_at 5 20 "     8"
[ -L VK.MAP~ ] && fail "VK.MAP~ is still a symbolic link"
cmp -s VK.MAP~ "$WORK/second.MAP" || fail "VK.MAP~ is not the map as it was"
expect_eq "$(cat "$WORK/target")" "keep me" "the link's target"
keys q
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"

# A copy that cannot be put in place (DEMO.OB~ is a folder; for a user other than root, also a
# folder that may not be written): the change is refused and the file is left as it was.
refuse_case() {
    cp DEMO.OB "$WORK/third.OB"
    start_vkedit_with -B DEMO.OB
    wait_for "Select Editing Option"
    keys a
    wait_row 0 "Valdremarkton Weapon Editor"
    attack 99
    wait_row 23 "No backup could be made ($1): nothing was written."
    cmp -s DEMO.OB "$WORK/third.OB" || fail "DEMO.OB changed though no copy could be made"
    keys Escape
    wait_for "Select Editing Option"
    keys q
    expect_eq "$(wait_exit)" 0 "exit status"
    if compgen -G "$WORK/run/*DEMO.OB~.*" >/dev/null; then fail "a temporary copy was left behind"; fi
}
rm -f DEMO.OB~
mkdir DEMO.OB~
refuse_case "Is a directory"
rmdir DEMO.OB~
if [ "$(id -u)" -ne 0 ]; then
    chmod 0555 "$WORK/run"
    refuse_case "Permission denied"
    chmod 0755 "$WORK/run"
fi

# Without -B no copy is made.
rm -f DEMO.OB~
start_vkedit_with DEMO.OB
wait_for "Select Editing Option"
keys a
wait_row 0 "Valdremarkton Weapon Editor"
attack 42
wait_at 4 25 "    42"
keys Escape
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"
[ -e DEMO.OB~ ] && fail "a copy was made without -B"
pass
