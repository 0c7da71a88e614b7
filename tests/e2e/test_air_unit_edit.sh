# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The air unit editor through the real terminal: Right steps to unit 2 (slot 1), the HQ/delay
# choice makes it a reinforcement after 5 turns (byte 105, shown in light magenta), the aircraft list
# shows light cyan rows, the HQ list returns to the same unit, and Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

HQ_DELAY=$(offset_of airunit_hq_delay 1)  # unit 2 is slot 1

open_demo_menu
keys h
wait_row 0 "Valdremarkton Air Unit Editor"
wait_row 2 "Unit Number:"
wait_at 2 25 "     1"
keys Right
wait_at 2 25 "     2"
wait_row 5 "(c)  HQ/Delay:"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
[ "$(byte_at "$WORK/before.OB" "$HQ_DELAY")" != 105 ] || fail "the demo file already holds 105 for unit 2"

keys c
wait_row 0 "(a) Change HQ  (b) Make Unit appear as reinforcement"
keys b
wait_row 22 "Enter Number of Turns Delayed from 1st Turn of Scenario"
wait_row 23 "?"
type_text "5"
keys Enter
wait_row 0 "Valdremarkton Air Unit Editor"
wait_at 5 25 "     5    Air Unit Delayed this Number of Turns"
# Light magenta (PC 13) is bright magenta on the terminal.
screen_escapes | sed -n 6p | grep -qF $'\e[95mAir Unit Delayed this Number of Turns' ||
    fail "the delay note is not light magenta"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$HQ_DELAY")" 105 "HQ/delay byte of unit 2"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$HQ_DELAY " "offsets changed in the file"

# The unit list marks it delayed.
keys v
wait_row 23 "Press (s) to select a Unit, (q) to Quit or any other key to continue"
wait_at 2 39 "*DELAYED*"
keys q
wait_at 2 25 "     1"
keys Right
wait_at 2 25 "     2"

# The HQ list pauses after HQ 20; "q" returns to unit 2.
keys x
wait_row 22 "Press (q) to quit or any other key to continue"
wait_at 21 0 "    20"
keys q
wait_row 0 "Valdremarkton Air Unit Editor"
wait_at 2 25 "     2"

# The aircraft list: every row light cyan, the page prompt yellow.
keys w
wait_row 22 "Press (q) to quit or any other key to continue"
for line in 2 3 22; do
    screen_escapes | sed -n ${line}p | sed 's/\x1b\[40m//g' | grep -qE $'^\e\[96m +[0-9]+' ||
        fail "aircraft list row $((line - 1)) is not light cyan"
done
screen_escapes | sed -n 23p | sed 's/\x1b\[40m//g' | grep -qF $'\e[93mPress (q)' ||
    fail "page prompt is not yellow"
keys q
wait_row 0 "Valdremarkton Air Unit Editor"
wait_at 2 25 "     2"

leave_and_quit Escape
pass
