# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The city editor through the real terminal: Right steps to city 2, x 120 stores X 109 in its
# cell, the list has no header and "q" only turns its page, Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

# Row r shows the text in a colour (SGR code: 93 yellow, 96 light cyan, 97 white), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

CITY_X=$(offset_of city_x 2)

open_demo_menu
keys j
wait_row 0 "Valdremarkton City Editor"
wait_at 2 20 "     1"
keys Right
wait_at 2 20 "     2"
wait_row 3 "(a)  Name:"
[ "$(byte_at "$WORK/run/DEMO.OB" "$CITY_X")" != 109 ] || fail "the demo file already holds X 109 for city 2"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"

keys x
wait_row 22 "Enter New X Position"
wait_row 23 "?"
type_text "120"
keys Enter
wait_gone 22 "Enter New X Position"
wait_at 5 20 "   109"
wait_at 2 20 "     2"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$CITY_X")" 109 "X byte of city 2 in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$CITY_X " "offsets changed in the file"

keys v
wait_row 23 "Press (s) to select a city or any other key to continue"
expect_eq "$(row 0)" "" "row 0 of the city list"
wait_at 1 0 "     1"
expect_colour 1 97 "     1"
expect_colour 2 96 "     2"
expect_colour 23 93 "Press (s) to select a city or any other key to continue"
keys q
wait_at 1 0 "    23"
keys s
wait_row 23 "Enter City Number"
expect_colour 23 93 "Enter City Number"
type_text "139"
keys Enter
wait_at 2 20 "   139"

leave_and_quit Escape
pass
