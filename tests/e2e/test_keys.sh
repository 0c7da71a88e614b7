# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Keys as the PC keyboard reports them, through the real terminal: typed UTF-8 shows as the same
# PC glyphs, and in a file name a character the PC set lacks shows as "?"; function and cursor
# keys arrive as their scan codes, which act as letters where the screens say so.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
start_vkedit
wait_for "Choose File to edit (enter 'q' to quit):"
wait_row 22 "?"
type_text "x£é♥€y"
wait_row 22 "?x£é♥?y"
keys Enter
wait_for "Select Editing Option"
line0=$(row 0)
expect_eq "${line0:45}" "x£é♥?y" "typed name shown after Editing File:"

# Down (scan code 80, "P") asks for another file below the menu.
keys Down
wait_row 21 "Choose File to edit (enter 'q' to quit):"
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_at 0 45 "DEMO.OB"

# F7 (scan code 65, "A") opens the weapon editor.
keys F7
wait_row 0 "Valdremarkton Weapon Editor"
wait_at 2 25 "     1"
keys Up
wait_at 2 25 "     2"
keys Up
wait_at 2 25 "     3"
keys Down
wait_at 2 25 "     2"
keys Left
wait_at 2 25 "     1"

# Del (scan code 83, "S") selects by number.
keys DC
wait_row 23 "Enter Weapon Number"
wait_row 24 "?"
type_text "5"
keys Enter
wait_at 2 25 "     5"
expect_same_as_full_repaint "weapon 5 after stepping and a select"

# Shift+F3 (scan code 86, "V") shows the weapon list; "q" at its page prompt leads to weapon 1.
keys S-F3
wait_for "Press (s) to select a Weapon, (q) to Quit or any other key to continue"
wait_row 0 "    No.   Name"
expect_same_as_full_repaint "first page of the weapon list"
keys q
wait_row 0 "Valdremarkton Weapon Editor"
wait_at 2 25 "     1"

# Esc at once, then PgDn (scan code 81, "Q") quits from the menu.
keys Escape
wait_for "Select Editing Option"
keys NPage
expect_eq "$(wait_exit)" 0 "exit status after PgDn"
wait_for "Thanks for using VKEDIT!"
expect_terminal_given_back
pass
