# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The factory editor through the real terminal: Right steps to factory 2, "b" shows the product
# menu on a cleared screen, the entry 300 is stored as 253 and the name of aircraft slot 53 shows
# beside it; the aircraft list returns to factory 2 after its last page; Esc goes back.
. "$(dirname "$0")/lib.sh" "$@"

# Row r shows the text in a colour (SGR code: 93 yellow, 96 light cyan, 97 white), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

# The name in a cell: the bytes up to the first zero byte, at most the cell width.
name_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null | tr '\0' '\n' | head -n 1; }

PRODUCT=$(offset_of factory_product 2)

open_demo_menu
keys k
wait_row 0 "Valdremarkton Factory Editor"
wait_row 2 "Factory Number:"
wait_at 2 25 "     1"
wait_row 20 "Esc to quit"
expect_colour 0 97 "Valdremarkton Factory Editor"
expect_colour 3 96 "(a)  Location:"
expect_colour 2 97 "     1"
expect_colour 14 93 "(z)  View City List"

keys Right
wait_at 2 25 "     2"
[ "$(byte_at "$WORK/run/DEMO.OB" "$PRODUCT")" != 253 ] ||
    fail "the demo file already holds product 253 for factory 2"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys b
wait_row 0 "0 - Hvy Industry"
wait_row 8 "200-253 Aircraft Type"
wait_row 22 "Enter Product"
wait_row 23 "?"
expect_colour 0 97 "0 - Hvy Industry"
expect_colour 22 97 "Enter Product"
type_text "300"
keys Enter
wait_row 0 "Valdremarkton Factory Editor"
wait_at 4 25 "   253"
aircraft=$(name_at "$WORK/run/DEMO.OB" "$(offset_of aircraft_name 53)" "$aircraft_name_width")
[ -n "$aircraft" ] || fail "the demo file has no name for aircraft slot 53"
wait_at 4 35 "$aircraft"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$PRODUCT")" 253 "product byte of factory 2 in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$PRODUCT " "offsets changed in the file"

# The aircraft list, numbered by product code, comes back to factory 2 after its last page.
keys x
wait_row 0 "    No.   Name       Role"
wait_row 1 "   200"
wait_row 21 "Press (q) to Quit or any other key to continue"
expect_colour 0 93 "    No.   Name       Role"
expect_colour 1 97 "   200"
expect_colour 2 96 "   201"
expect_colour 21 93 "Press (q) to Quit or any other key to continue"
keys Space
wait_row 1 "   220"
keys Space
wait_row 1 "   240"
wait_row 14 "   253  $aircraft"
keys Space
wait_row 0 "Valdremarkton Factory Editor"
wait_at 2 25 "     2"

leave_and_quit Escape
pass
