# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Typing and pasting in any locale, through the real terminal. In LANG=C the bytes above 127 that
# the terminal sends never end or cut an entry: a UTF-8 character is put together from its bytes
# ("Köln" is stored as K, the PC byte of ö, l, n), a byte that starts no UTF-8 character is
# stored as the PC byte of its value. In a UTF-8 locale a character the PC set lacks is stored as
# its nearest form (Ł as L, ź as z, € as EUR), and one without any is refused with a notice in
# light magenta, the entry going on. Weapon 1's name is the 15-byte cell at 9715.
. "$(dirname "$0")/lib.sh" "$@"

# The bytes of a file from an offset, in hex.
bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
paste_text() {
    tm set-buffer -- "$1"
    tm paste-buffer -t "$SESSION"
}
# Edits weapon 1's name: opens the entry and waits for its "?".
weapon_name_entry() {
    keys a
    wait_row 0 "Valdremarkton Weapon Editor"
    keys a
    wait_row 22 "Enter new Weapon name"
    wait_row 23 "?"
}

# ---- LANG=C ----
make_demo
VKEDIT_ENV="LC_ALL=C LANG=C" start_vkedit
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
weapon_name_entry
paste_text "Köln-"
type_text "Łódź-"
tm send-keys -t "$SESSION" -H e9
type_text "!"
# Not a UTF-8 locale: the screen shows ASCII look-alikes of the PC glyphs.
wait_row 23 "?Koln-Lodz-"
keys Enter
wait_at 3 25 "Koln-Lodz-"
# K ö l n - L ó d z - (0xE9) !, then the zero byte.
expect_eq "$(bytes_at "$WORK/run/DEMO.OB" 9715 13)" "4b946c6e2d4ca2647a2de92100" "weapon 1's name in LANG=C"
keys Escape
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status in LANG=C"

# ---- a UTF-8 locale ----
make_demo
start_vkedit
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
weapon_name_entry
type_text "Łódź"
wait_row 23 "?Lódz"
type_text "中"
# The entry stands on the notice row, so the notice comes on the row below it.
wait_row 24 "Not taken: the PC character set has no such character, nor one like it"
screen_escapes | sed -n 25p | grep -qF $'\e[95m'"Not taken:" || fail "the notice is not light magenta"
paste_text "-Köln€"
wait_row 23 "?Lódz-KölnEUR"
keys Enter
wait_at 3 25 "Lódz-KölnEUR"
expect_eq "$(bytes_at "$WORK/run/DEMO.OB" 9715 13)" "4ca2647a2d4b946c6e45555200" "weapon 1's name in UTF-8"
keys Escape
wait_for "Select Editing Option"

# The aircraft name is entered on row 21: the notice stands on the notice row 23. Esc after a
# refused character writes nothing.
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys g
wait_row 0 "Valdremarkton Aircraft Editor"
keys a
wait_row 20 "Enter new aircraft name"
wait_row 21 "?"
type_text "X中"
wait_row 23 "Not taken: the PC character set has no such character, nor one like it"
wait_row 21 "?X"
keys Escape
wait_row 0 "Valdremarkton Aircraft Editor"
cmp -s "$WORK/before.OB" "$WORK/run/DEMO.OB" || fail "a cancelled entry changed the file"
keys Escape
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status in UTF-8"
expect_terminal_given_back
pass
