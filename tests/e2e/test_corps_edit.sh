# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The corps and division editor through the real terminal: unit 5 stands for division 345 and
# shows its name in light green; "a" warns on row 21 and the entry "q" writes nothing; "h" with
# 150 stores X 109 in counter 5, which the unit counter editor then shows.
. "$(dirname "$0")/lib.sh" "$@"

COUNTER_X=$(offset_of counter_x 5)
DIVISION_345_NAME=$(offset_of division_name 345)

changed_offsets() { cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' '; }

open_demo_menu
division=$(dd if="$WORK/run/DEMO.OB" bs=1 skip="$DIVISION_345_NAME" count="$division_name_width" 2>/dev/null |
    tr '\0' '\n' | head -n 1)
[ -n "$division" ] || fail "the demo file has no name for division 345"
keys d
wait_row 0 "Valdremarkton Corps & Division Editor"
wait_row 2 "Unit Number:"
wait_at 2 25 "     1"

keys s
wait_row 23 "Enter Unit Number"
wait_row 24 "?"
type_text "5"
keys Enter
wait_at 2 25 "     5"
wait_at 3 25 "$division"
screen_escapes | sed -n 4p | grep -qF $'\e[92m'"$division" || fail "the division reference is not light green"

cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys a
wait_row 21 "WARNING!  Change Division Names only in the Division Editor! Enter 'q' to quit."
wait_row 22 "Enter new Unit name"
wait_row 23 "?"
type_text "q"
keys Enter
wait_gone 21 "WARNING!"
wait_at 3 25 "$division"
expect_eq "$(changed_offsets)" "" "offsets changed by the cancelled name entry"

[ "$(byte_at "$WORK/run/DEMO.OB" "$COUNTER_X")" != 109 ] ||
    fail "the demo file already holds 109 for counter 5"
keys h
wait_row 22 "Enter X"
wait_row 23 "?"
type_text "150"
keys Enter
wait_row 10 "(h)  X Location:"
wait_at 10 25 "   109"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$COUNTER_X")" 109 "X byte of counter 5 in the file"
expect_eq "$(changed_offsets)" "$COUNTER_X " "offsets changed by the X entry"

# The unit counter editor shows the same cell.
keys Escape
wait_for "Select Editing Option"
keys e
wait_row 0 "Valdremarkton Unit Counter Editor"
keys s
wait_row 23 "Enter Unit Number"
wait_row 24 "?"
type_text "5"
keys Enter
wait_at 2 25 "     5"
wait_at 3 25 "   109"

leave_and_quit Escape
pass
