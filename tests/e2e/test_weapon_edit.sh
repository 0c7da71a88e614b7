# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The weapon editor through the real terminal: Right steps to weapon 2, "b" then 77 writes the
# attack rating of weapon 2 into the file at once, Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

ATTACK_2=$(offset_of weapon_attack 2)

open_demo_menu
keys a
wait_row 0 "Valdremarkton Weapon Editor"
wait_row 2 "Weapon Number:"
wait_at 2 25 "     1"
# Light cyan labels (PC 11 is cyan 6 + 8 on the terminal, not yellow).
screen_escapes | sed -n 4p | grep -qF $'\e[96m(a)  Name:' || fail "field label is not light cyan"

keys Right
wait_at 2 25 "     2"
[ "$(byte_at "$WORK/run/DEMO.OB" "$ATTACK_2")" != 77 ] || fail "the demo file already holds 77 for weapon 2"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys b
wait_row 22 "Enter Attack Rating"
wait_row 23 "?"
type_text "77"
keys Enter
wait_row 4 "(b)  Attack Rating:"
wait_at 4 25 "    77"
# Written the moment it was entered, and nothing else in the file changed.
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$ATTACK_2")" 77 "attack byte of weapon 2 in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$ATTACK_2 " "offsets changed in the file"

keys Escape
wait_for "Select Editing Option"
wait_row 0 "Valdremarkton Editor          Editing File:"
quit_and_check
pass
