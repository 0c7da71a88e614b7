# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Both cursor-key modes through the real terminal: the cursor and editing keys sent as normal-mode
# sequences (ESC [ C) and as application-mode ones (ESC O C) are the same key, and no sequence is
# ever read as Esc and letters (Esc would leave the weapon editor, and "[" "H" would then open the
# air unit editor from the menu). Bytes go in raw, with send-keys -H.
. "$(dirname "$0")/lib.sh" "$@"

hex() { tm send-keys -t "$SESSION" -H "$@"; }

open_demo_menu
keys a
wait_row 0 "Valdremarkton Weapon Editor"
wait_at 2 25 "     1"

# Right and Up step on, Left and Down step back, in both modes.
n=1
for seq in "1b 5b 43" "1b 4f 43" "1b 5b 41" "1b 4f 41"; do
    # shellcheck disable=SC2086  # one argument per byte
    hex $seq
    n=$((n + 1))
    wait_at 2 25 "$(printf '%6d' $n)"
done
for seq in "1b 5b 44" "1b 4f 44" "1b 5b 42" "1b 4f 42"; do
    # shellcheck disable=SC2086  # one argument per byte
    hex $seq
    n=$((n - 1))
    wait_at 2 25 "$(printf '%6d' $n)"
done

# Home, End, PgUp, Ins and the centre key mean nothing here, in every form they come in, and
# neither does a sequence no key table knows (Ctrl+Right): after each, Right still steps on from
# the weapon shown, in the weapon editor.
for seq in "1b 5b 48" "1b 4f 48" "1b 5b 31 7e" "1b 5b 37 7e" "1b 5b 46" "1b 4f 46" "1b 5b 34 7e" \
           "1b 5b 38 7e" "1b 5b 35 7e" "1b 5b 32 7e" "1b 5b 45" "1b 5b 31 3b 35 43"; do
    # shellcheck disable=SC2086  # one argument per byte
    hex $seq
    hex 1b 5b 43
    n=$((n + 1))
    wait_at 2 25 "$(printf '%6d' $n)"
    wait_row 0 "Valdremarkton Weapon Editor"
done

# Del in normal mode selects by number; Shift+F3 in xterm's form shows the list.
hex 1b 5b 33 7e
wait_row 23 "Enter Weapon Number"
wait_row 24 "?"
type_text "5"
keys Enter
wait_at 2 25 "     5"
hex 1b 5b 31 3b 32 52
wait_for "Press (s) to select a Weapon, (q) to Quit or any other key to continue"
keys q
wait_row 0 "Valdremarkton Weapon Editor"
keys Escape
wait_for "Select Editing Option"

# In the menu: Home (as "G") opens the aircraft editor, End (as "O") the map data editor, in the
# forms the other mode does not send; F7 in its normal-mode form opens the weapon editor.
hex 1b 5b 48
wait_row 0 "Valdremarkton Aircraft Editor"
keys Escape
wait_for "Select Editing Option"
hex 1b 4f 46
wait_row 0 "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'"
keys Escape
wait_for "Select Editing Option"
hex 1b 5b 31 38 7e
wait_row 0 "Valdremarkton Weapon Editor"
keys Escape
wait_for "Select Editing Option"
# PgDn in normal mode quits.
hex 1b 5b 36 7e
expect_eq "$(wait_exit)" 0 "exit status after PgDn"
expect_terminal_given_back

# The rest of a sequence that comes within the escape delay the user set still makes one key,
# even when it comes well after the Esc.
make_demo
VKEDIT_ENV="ESCDELAY=2000" start_vkedit
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
keys a
wait_at 2 25 "     1"
hex 1b
sleep 0.3
hex 5b 43
wait_at 2 25 "     2"
hex 1b 4f
sleep 0.3
hex 41
wait_at 2 25 "     3"
# A lone Esc is still Esc, once the delay has passed.
keys Escape
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"
pass
