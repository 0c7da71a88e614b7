# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The aircraft editor through the real terminal: a light cyan title, "n" steps to aircraft 1, a
# range of 300 stores 250, a long name fills only its 12-byte cell, Home edits the durability,
# the role prompt is two light green lines, and "q" goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

RANGE=$(offset_of aircraft_range 1)
DURABILITY=$(offset_of aircraft_durability 1)
ROLE=$(offset_of aircraft_role 1)
NAME=$(offset_of aircraft_name 1)
NEXT_NAME=$(offset_of aircraft_name 2)

open_demo_menu
keys g
wait_row 0 "Valdremarkton Aircraft Editor"
wait_row 2 "Aircraft Number"
wait_at 2 20 "     0"
# Light cyan (PC 11) is bright cyan on the terminal; the black background may come in between.
screen_escapes | sed -n 1p | sed 's/\x1b\[40m//g' | grep -qF $'\e[96mValdremarkton Aircraft Editor' ||
    fail "title is not light cyan"

keys n
wait_at 2 20 "     1"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
[ "$(byte_at "$WORK/before.OB" "$RANGE")" != 250 ] ||
    fail "the demo file already holds range 250 for aircraft 1"

# Range of aircraft 1.
keys f
wait_row 20 "Enter new range:"
wait_row 21 "?"
type_text "300"
keys Enter
wait_gone 20 "Enter new range:"
wait_at 8 20 "   250"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$RANGE")" 250 "range byte of aircraft 1"

# Name: twelve bytes and no terminator; aircraft 2's name is untouched.
keys a
wait_row 20 "Enter new aircraft name"
wait_row 21 "?"
type_text "Hawker Hurricane"
keys Enter
wait_gone 20 "Enter new aircraft name"
wait_at 3 20 "Hawker Hurri"
expect_eq "$(row 3)" "(a)  Aircraft Name: Hawker Hurri" "name shown on the record screen"
name_cell() { dd if="$1" bs=1 skip="$2" count="$aircraft_name_width" 2>/dev/null; }
expect_eq "$(name_cell "$WORK/run/DEMO.OB" "$NAME")" "Hawker Hurri" "name cell of aircraft 1"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
for pos in $changed; do
    [ "$pos" = "$RANGE" ] || { [ "$pos" -ge "$NAME" ] && [ "$pos" -lt "$NEXT_NAME" ]; } ||
        fail "byte $pos changed outside the edited cells"
done
cmp -s <(name_cell "$WORK/before.OB" "$NEXT_NAME") <(name_cell "$WORK/run/DEMO.OB" "$NEXT_NAME") ||
    fail "aircraft 2's name changed"

# Home arrives as "G" and edits the durability.
keys Home
wait_row 20 "Enter new durability rating:"
type_text "40"
keys Enter
wait_at 9 20 "    40"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$DURABILITY")" 40 "durability byte of aircraft 1"

# Role: the codes stand in two light green prompt lines; the entry comes at row 22.
keys b
wait_row 19 "Enter new role: 0-Fighter  1-Fighter Bomber  2-Dive Bomber"
wait_row 20 "3-Tank Destroyer  4-Bomber  5-Transport  6-Night Fighter"
wait_row 22 "?"
screen_escapes | sed -n 20p | sed 's/\x1b\[40m//g' | grep -qF $'\e[92mEnter new role:' ||
    fail "role prompt row 19 is not light green"
screen_escapes | sed -n 21p | sed 's/\x1b\[40m//g' | grep -qF $'\e[92m3-Tank Destroyer' ||
    fail "role prompt row 20 is not light green"
type_text "3"
keys Enter
wait_at 4 20 "Tank Destroyer"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$ROLE")" 3 "role byte of aircraft 1"

leave_and_quit q
pass
