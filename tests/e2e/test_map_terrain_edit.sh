# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The map terrain editor through the real terminal: it works on VK.MAP in the working folder,
# 1050 selects X 10, Y 50, terrain 60 is stored as 55, q goes back to the menu.
. "$(dirname "$0")/lib.sh" "$@"

# Row r shows the text in a colour (SGR code: 93 yellow, 96 light cyan, 97 white), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

TERRAIN=$(map_offset terrain 10 50)

open_demo_menu
keys n
wait_row 0 "Valdremarkton Map Terrain Editor"
wait_row 14 "(q)  Quit"
wait_at 4 20 "     0         0"
expect_colour 0 96 "Valdremarkton Map Terrain Editor"
expect_colour 4 96 "Map Location:"
expect_colour 4 97 "     0"
expect_colour 7 93 "(a)  New Terrain"
expect_colour 12 93 "(l)  Look at the Whole Map"
cp "$WORK/run/VK.MAP" "$WORK/before.MAP"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"

keys s
wait_row 22 "Enter map location in format xxyy (including zeros)"
wait_row 23 "?"
expect_colour 22 97 "Enter map location in format xxyy (including zeros)"
type_text "1050"
keys Enter
wait_at 4 20 "    10        50"
before=$(byte_at "$WORK/run/VK.MAP" "$TERRAIN")
[ "$before" != 55 ] || fail "the demo map already holds 55 at $TERRAIN"
wait_at 5 20 "$(printf '%6d' "$before")"

keys a
wait_row 22 "Enter terrain Level"
wait_row 23 "?"
type_text "60"
keys Enter
wait_at 5 20 "    55"
expect_eq "$(byte_at "$WORK/run/VK.MAP" "$TERRAIN")" 55 "terrain byte in VK.MAP"
changed=$(cmp -l "$WORK/before.MAP" "$WORK/run/VK.MAP" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$TERRAIN " "offsets changed in VK.MAP"
cmp -s "$WORK/before.OB" "$WORK/run/DEMO.OB" || fail "the scenario file changed"

# Next X, then Esc and the cursor keys do nothing.
keys x
wait_at 4 20 "    11        50"
keys Escape Right Down Left Up
sleep 0.3
wait_at 4 20 "    11        50"

leave_and_quit q
pass
