# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The scenario data editor through the real terminal: the weather entry 9 is stored as 4 and shows
# "Cold"; the scenario ID goes into unknown 1 of counter 1; Esc goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

# Row r shows the text in a colour (SGR code: 93 yellow, 96 light cyan, 97 white), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

WEATHER=$header_weather
SCENARIO_ID=$(offset_of counter_unknown1 1)

open_demo_menu
keys m
wait_row 0 "Valdremarkton Scenario Data Editor"
wait_row 11 "(j)  Weather:"
wait_at 11 25 "     $(byte_at "$WORK/run/DEMO.OB" "$WEATHER")"
wait_row 20 "Esc to quit"
expect_colour 0 97 "Valdremarkton Scenario Data Editor"
expect_colour 11 96 "(j)  Weather:"
expect_colour 20 93 "Esc to quit"
[ "$(byte_at "$WORK/run/DEMO.OB" "$WEATHER")" != 4 ] || fail "the demo file already holds weather 4"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"

keys j
wait_row 22 "Enter Weather 0 - Clear  1 - Overcast  2 - Mud  3 - Snow  4 - Cold"
wait_row 23 "?"
expect_colour 22 97 "Enter Weather 0 - Clear  1 - Overcast  2 - Mud  3 - Snow  4 - Cold"
type_text "9"
keys Enter
wait_gone 22 "Enter Weather"
wait_at 11 25 "     4    Cold"
expect_colour 11 97 "Cold"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$WEATHER")" 4 "weather byte in the file"

keys d
wait_row 22 "Enter Scenario ID"
wait_row 23 "?"
type_text "42"
keys Enter
wait_at 5 25 "    42"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$SCENARIO_ID")" 42 "scenario ID byte in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$SCENARIO_ID $WEATHER " "offsets changed in the file"

# Up arrives as "H" and edits the maximum Y.
keys Up
wait_row 22 "Enter Maximum Y"
wait_row 23 "?"
type_text "150"
keys Enter
wait_at 9 25 "    99"

leave_and_quit Escape
pass
