# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The sub-unit editor through the real terminal: Right steps to unit 2, "f" with 300 stores the
# quantity 250 as one byte, "d" then "b" with 1005 stores the attached-to word; each value is in
# the file the moment it is entered and nothing else changes. Shift+F7 opens the corps list, whose
# "s" goes back to unit 1. Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

QUANTITY=$(offset_of subunit_quantity 2)
ATTACHED=$(offset_of subunit_attached 2)  # a word

changed_offsets() { cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' '; }

open_demo_menu
keys b
wait_row 0 "Valdremarkton Sub Unit Editor"
wait_row 2 "Unit Number:"
wait_at 2 25 "     1"
screen_escapes | sed -n 14p | grep -qF $'\e[93m(v)  View Unit List' || fail "help line is not yellow"

keys Right
wait_at 2 25 "     2"
[ "$(byte_at "$WORK/run/DEMO.OB" "$QUANTITY")" != 250 ] || fail "the demo file already holds 250 for unit 2"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys f
wait_row 22 "Enter Quantity"
wait_row 23 "?"
type_text "300"
keys Enter
wait_row 8 "(f)  Quantity:"
wait_at 8 25 "   250"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$QUANTITY")" 250 "quantity byte of unit 2 in the file"
expect_eq "$(changed_offsets)" "$QUANTITY " "offsets changed by the quantity entry"

cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys d
wait_row 1 "(b) Assign Sub-Unit to a Corps or attach it to a Division"
keys b
wait_row 22 "Enter Corps or Division Unit Number (1000-1199)"
wait_row 23 "?"
type_text "1005"
keys Enter
wait_row 6 "(d)  Attached to:"
wait_at 6 25 "  1005"
word=$(od -An -td2 -j "$ATTACHED" -N2 "$WORK/run/DEMO.OB" | tr -d ' ')
expect_eq "$word" 1005 "attached-to word of unit 2 in the file"
changed=$(changed_offsets)
case "$changed" in
"$ATTACHED " | "$((ATTACHED + 1)) " | "$ATTACHED $((ATTACHED + 1)) ") ;;
*) fail "offsets changed by the attachment: $changed" ;;
esac

# Shift+F7 arrives as the letter of its scan code, "Z": the corps list, numbered as typed into
# the attached-to field, rows alternating white and light cyan. Its "s" leaves like "q", to
# unit 1, and the list writes nothing.
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys S-F7
wait_row 0 "    No. Name   Service    Type      HQ           Ent   Unk1   Unk2    X      Y"
wait_row 23 "Press (q) to Quit or any other key to continue"
screen_escapes | sed -n 2p | grep -qF $'\e[97m  1001\e[37m' || fail "first list row is not white"
screen_escapes | sed -n 3p | grep -qF $'\e[96m  1002\e[37m' || fail "second list row is not light cyan"
keys s
wait_row 0 "Valdremarkton Sub Unit Editor"
wait_at 2 25 "     1"
expect_eq "$(changed_offsets)" "" "offsets changed by the corps list"

leave_and_quit Escape
pass
