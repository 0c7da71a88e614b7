# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The map data editor through the real terminal: the file is named at its prompt, v on
# X 109, Y 5 steps to X 0, Y 6 and hands it to the Allies (control byte 103), the
# control answer "g" hands a location to the Axis, PgDn (as "Q") goes back to the menu; the
# colours are those drawn.
. "$(dirname "$0")/lib.sh" "$@"

# Row r shows the text in a colour (SGR code: 93 yellow, 96 light cyan, 97 white), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

CONTROL_0_6=$(map_offset control 0 6)
CONTROL_100_50=$(map_offset control 100 50)

open_demo_menu
keys o
wait_row 0 "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'"
wait_row 1 "?"
expect_colour 0 93 "Enter Map Data File (*.MD) completely, eg 'OBDD.MD'"
type_text "DEMO.MD"
keys Enter
wait_row 0 "Valdremarkton Map Data Editor  - Only Works with Full Size Map"
wait_row 1 "Map Data File:      DEMO.MD"
wait_row 2 "Offset:"
wait_at 2 14 "           0"
wait_row 20 "(q)  Quit"
expect_colour 0 96 "Valdremarkton Map Data Editor  - Only Works with Full Size Map"
expect_colour 1 96 "DEMO.MD"
expect_colour 2 97 "           0"
expect_colour 3 96 "X"
expect_colour 6 96 "(b)  Control:"
expect_colour 15 93 "(v)  X + 1 Convert to Allied"
expect_colour 21 93 "(l)  Look at the Whole Map"
cp "$WORK/run/DEMO.MD" "$WORK/before.MD"

keys s
wait_row 22 "Enter map location in format xxyy (including zeros)"
wait_row 23 "?"
type_text "10905"
keys Enter
wait_at 4 20 "   109         5"
wait_at 2 14 "         659"
[ "$(byte_at "$WORK/run/DEMO.MD" "$CONTROL_0_6")" != 103 ] ||
    fail "the demo data already gives X 0, Y 6 to the Allies"
keys v
wait_at 4 20 "     0         6"
wait_at 6 20 "   103    Allied"
expect_colour 6 97 "Allied"
expect_eq "$(byte_at "$WORK/run/DEMO.MD" "$CONTROL_0_6")" 103 "control byte of X 0, Y 6"

# An Allied location handed to the Axis by answering "g".
keys s
wait_row 23 "?"
type_text "10050"
keys Enter
wait_at 4 20 "   100        50"
[ "$(byte_at "$WORK/run/DEMO.MD" "$CONTROL_100_50")" != 1 ] ||
    fail "the demo data already gives X 100, Y 50 to the Axis"
keys b
wait_row 22 "Enter Control 'g' for German, 'a' for Allied"
wait_row 23 "?"
type_text "g"
keys Enter
wait_at 6 20 "     1    Axis"
expect_eq "$(byte_at "$WORK/run/DEMO.MD" "$CONTROL_100_50")" 1 "control byte of X 100, Y 50"
changed=$(cmp -l "$WORK/before.MD" "$WORK/run/DEMO.MD" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$CONTROL_0_6 $CONTROL_100_50 " "offsets changed in DEMO.MD"

# PgDn arrives as "Q" and quits like "q".
leave_and_quit NPage
pass
