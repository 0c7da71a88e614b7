# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The commander editor through the real terminal: a name of 18 characters typed for commander 1
# fills its 13-byte cell with the first 13, with no zero byte, and nothing else changes.
. "$(dirname "$0")/lib.sh" "$@"

open_demo_menu
keys i
wait_row 0 "Valdremarkton Commander Editor"
wait_row 2 "Commander:"
wait_at 2 25 "     1"

cell=$(offset_of commander_name 1)
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys a
wait_row 22 "Enter new commander name"
wait_row 23 "?"
type_text "Generaloberst Hoth"
keys Enter
wait_row 3 "(a)  Name:"
wait_at 3 25 "Generaloberst"
expect_eq "$(row 3)" "(a)  Name:               Generaloberst" "row 3 after the edit"
name=$(dd if="$WORK/run/DEMO.OB" bs=1 skip="$cell" count="$commander_name_width" 2>/dev/null)
expect_eq "$name" "Generaloberst" "name cell of commander 1"
# Every changed byte lies inside the cell: the next commander's name is untouched.
outside=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" |
    awk -v lo="$cell" -v hi=$((cell + commander_name_width - 1)) '$1 - 1 < lo || $1 - 1 > hi {print $1 - 1}')
expect_eq "$outside" "" "bytes changed outside the name cell"

leave_and_quit Escape
pass
