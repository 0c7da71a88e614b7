# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Writes that cannot reach the file, through the real program: a file size limit (EFBIG) and the
# file removed under the weapon editor, and a full filesystem (ENOSPC) in the map data editor.
# The editor shows the value the file holds with a notice in light magenta on row 23, keeps
# working, and the terminal is given back at the end.
. "$(dirname "$0")/lib.sh" "$@"

# Starts vkedit in a new 80 x 25 session like start_vkedit, with shell lines of our own run in
# the pane before it (limits, mounts) and after it; `stty -g` is recorded before and after.
# $3 runs the pane's shell under another program (unshare).
start_wrapped() {
    local before=$1 after=$2 launcher=${3:-}
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    rm -f "$WORK/run/status" "$WORK/run/stty.before" "$WORK/run/stty.after" "$WORK/run/stderr"
    cat >"$WORK/run/run.sh" <<RUN
cd "$WORK/run"
stty -g > stty.before
$before
"$VKEDIT" 2> stderr
st=\$?
$after
echo \$st > status.tmp
stty -g > stty.after
mv status.tmp status
exec sleep 3600
RUN
    tm new-session -d -s "$SESSION" -x 80 -y 25 "$launcher bash $WORK/run/run.sh" || fail "tmux did not start"
}

open_file() {
    wait_for "Choose File to edit (enter 'q' to quit):"
    wait_row 22 "?"
    type_text "$1"
    keys Enter
    wait_for "Select Editing Option"
}

# ---- A file size limit below the weapon table: the attack byte cannot be written ----
# 10 KiB: weapon 2's name lies below the limit, the attack column above it.
ATTACK_2=$(offset_of weapon_attack 2)
NAME_2=$(offset_of weapon_name 2)
{ [ $((NAME_2 + weapon_name_width)) -le 10240 ] && [ "$weapon_attack" -ge 10240 ]; } ||
    fail "the 10 KiB limit no longer falls between the weapon names and the attack column"
# $1: shell lines run before vkedit besides the limit.
size_limit_case() {
    make_demo
    cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
    attack=$(byte_at "$WORK/run/DEMO.OB" "$ATTACK_2")
    [ "$attack" != 77 ] || fail "the demo file already holds 77 for weapon 2"
    start_wrapped "$1 ulimit -f 10" ""
    open_file DEMO.OB
    keys a
    wait_row 0 "Valdremarkton Weapon Editor"
    keys Right
    wait_at 2 25 "     2"
    keys b
    wait_row 22 "Enter Attack Rating"
    wait_row 23 "?"
    type_text "77"
    keys Enter
    wait_row 23 "The change could not be written: File too large."
    wait_at 4 25 "$(printf '%6d' "$attack")"
    screen_escapes | sed -n 24p | grep -qF $'\e[95mThe change could not be written' ||
        fail "the notice is not light magenta"
    cmp -s "$WORK/before.OB" "$WORK/run/DEMO.OB" || fail "the file changed although the write failed"
    # The editor carries on: a name below the limit is written, and the notice has gone.
    keys a
    wait_row 22 "Enter new Weapon name"
    wait_row 23 "?"
    type_text "Faulty"
    keys Enter
    wait_row 3 "(a)  Name:               Faulty"
    [ -z "$(row 23 | tr -d ' ')" ] || fail "the notice stayed after a good write"
    name=$(od -An -c -j "$NAME_2" -N7 "$WORK/run/DEMO.OB" | tr -d ' ')
    expect_eq "$name" 'Faulty\0' "weapon 2 name in the file"
    leave_and_quit Escape
}
# With SIGXFSZ ignored by the shell, the write fails with EFBIG.
size_limit_case "trap '' XFSZ;"
# With SIGXFSZ at its default, as a user with `ulimit -f` meets it: the program ignores it itself.
size_limit_case ""

# ---- The file removed while the weapon editor is open ----
make_demo
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
attack=$(byte_at "$WORK/run/DEMO.OB" "$(offset_of weapon_attack 1)")
start_wrapped "" ""
open_file DEMO.OB
keys a
wait_row 0 "Valdremarkton Weapon Editor"
wait_at 2 25 "     1"
rm "$WORK/run/DEMO.OB"
keys b
wait_row 22 "Enter Attack Rating"
wait_row 23 "?"
type_text "77"
keys Enter
wait_row 23 "The file was removed or replaced since it was opened: nothing was written."
wait_at 4 25 "$(printf '%6d' "$attack")"
[ ! -e "$WORK/run/DEMO.OB" ] || fail "the removed file came back"
leave_and_quit Escape

# ---- A full filesystem under the map data editor ----
# A tmpfs in a mount namespace of the pane's own: needs the right to mount, else this part is
# left out.
mkdir -p "$WORK/probe"
if ! unshare -m sh -c "mount -t tmpfs -o size=64k tmpfs '$WORK/probe'" 2>/dev/null; then
    echo "SKIP part [$TEST_NAME]: no permission to mount a tmpfs; the full filesystem case is left out"
    pass
fi
make_demo
# FULL.MD has no blocks behind it (every byte reads 0), and the filler takes every free block.
start_wrapped "mkdir -p full && mount -t tmpfs -o size=256k tmpfs full && \
truncate -s $map_data_size full/FULL.MD && \
{ dd if=/dev/zero of=full/filler bs=4k 2>/dev/null; true; }" \
    "od -An -tu1 -j $(map_offset control 1 0) -N1 full/FULL.MD | tr -d ' ' > control.byte; \
stat -c %s full/FULL.MD > size" \
    "unshare -m"
open_file DEMO.OB
keys o
wait_row 0 "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'"
wait_row 1 "?"
type_text "full/FULL.MD"
keys Enter
wait_row 1 "Map Data File:      full/FULL.MD"
[ -z "$(row 23 | tr -d ' ')" ] || fail "a notice on opening the map data file"
keys v
wait_at 4 20 "     1         0"
wait_row 23 "The change could not be written: No space left on device."
wait_at 6 20 "     0"
row 6 | grep -qF Allied && fail "location 1 shown as Allied although the write failed"
# The editor carries on: the next step shows a clean screen.
keys x
wait_at 4 20 "     2         0"
[ -z "$(row 23 | tr -d ' ')" ] || fail "the notice stayed after a step"
leave_and_quit q
expect_eq "$(cat "$WORK/run/control.byte")" 0 "control byte of location 1 on the full filesystem"
expect_eq "$(cat "$WORK/run/size")" "$map_data_size" "size of the map data file"
pass
