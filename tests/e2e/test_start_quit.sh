# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Start: title and file prompt; opening the demo file shows the menu; "q" quits with status 0,
# the farewell left on the normal screen and the terminal modes as they were.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
start_vkedit
wait_for "Choose File to edit (enter 'q' to quit):"
wait_row 22 "?"
expect_eq "$(row 3)" "ORV VALDREMARKTON SCENARIO EDITOR" "title row 3"
expect_eq "$(row 4)" "Version 1.1  7-12-97" "title row 4"
[ -n "$(row 5)" ] || fail "no author credit on row 5"
[ -n "$(row 6)" ] || fail "no contact address on row 6"
expect_eq "$(row 21)" "Choose File to edit (enter 'q' to quit):" "prompt row 21"
expect_eq "$(pane '#{alternate_on}')" 1 "alternate screen while running"
# Yellow (PC 14) title, white (PC 15) prompt, on an explicit black background.
screen_escapes | sed -n 4p | grep -qF $'\e[93m' || fail "title is not bright yellow"
screen_escapes | sed -n 22p | grep -qF $'\e[97m' || fail "prompt is not bright white"
screen_escapes | grep -qF $'\e[40m' || fail "no explicit black background"

type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
line0=$(row 0)
expect_eq "${line0:0:43}" "Valdremarkton Editor          Editing File:" "menu header"
expect_eq "${line0:45}" "DEMO.OB" "file name at column 45"
expect_eq "$(row 3)" "(a)  Weapons" "menu row 3"
expect_eq "$(row 17)" "(o)  Map Data" "menu row 17"
expect_eq "$(row 20)" "(q)  Quit" "menu row 20"

keys q
expect_eq "$(wait_exit)" 0 "exit status after q"
wait_for "Thanks for using VKEDIT!"
screen_text | grep -q "^Thanks for using VKEDIT!   " || fail "farewell line not at a line start"
screen_text | grep -qF "before vkedit" || fail "the normal screen was not restored"
expect_terminal_given_back
[ -s "$WORK/run/stderr" ] && fail "vkedit wrote to stderr"
pass
