# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The unit counter editor through the real terminal: counter 200 carries the HQ mark, an X of
# 300 is written as 222 into its one byte at once, Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

open_demo_menu
keys e
wait_row 0 "Valdremarkton Unit Counter Editor"
wait_row 2 "Unit Number:"
wait_at 2 25 "     1"
# Nothing but spaces beside the number of a counter below 200 (the capture drops them).
expect_eq "$(row 2)" "Unit Number:                  1" "row 2 of counter 1"

keys s
wait_row 23 "Enter Unit Number"
wait_row 24 "?"
type_text "200"
keys Enter
wait_at 2 25 "   200"
wait_at 2 35 "HQ"

pos=$(offset_of counter_x 200)
[ "$(byte_at "$WORK/run/DEMO.OB" "$pos")" != 222 ] || fail "the demo file already holds 222 for counter 200"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys a
wait_row 22 "Enter X"
wait_row 23 "?"
type_text "300"
keys Enter
wait_row 3 "(a)  X Location:"
wait_at 3 25 "   222"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$pos")" 222 "X byte of counter 200 in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$pos " "offsets changed in the file"

leave_and_quit Escape
pass
