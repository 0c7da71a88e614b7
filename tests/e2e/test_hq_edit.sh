# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The HQ editor through the real terminal: it opens on HQ 0, Right steps to HQ 1, an X of 200 is
# written as 109 into counter slot 1 at once, and the unit counter editor then shows it for
# counter 1.
. "$(dirname "$0")/lib.sh" "$@"

open_demo_menu
keys f
wait_row 0 "Valdremarkton HQ Editor"
wait_row 2 "Unit Number:"
wait_at 2 25 "     0"
wait_row 17 "(w)  View Commander List"

keys Right
wait_at 2 25 "     1"
pos=$(offset_of counter_x 1)
[ "$(byte_at "$WORK/run/DEMO.OB" "$pos")" != 109 ] || fail "the demo file already holds 109 for counter 1"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys i
wait_row 22 "Enter X"
wait_row 23 "?"
type_text "200"
keys Enter
wait_row 11 "(i)  X Location:"
wait_at 11 25 "   109"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$pos")" 109 "X byte of counter slot 1 in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$pos " "offsets changed in the file"

keys Escape
wait_for "Select Editing Option"
keys e
wait_row 0 "Valdremarkton Unit Counter Editor"
wait_at 2 25 "     1"
wait_at 3 25 "   109"

leave_and_quit Escape
pass
