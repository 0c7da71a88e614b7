# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# File names beyond ASCII, through the real terminal: a name is opened by the bytes the terminal
# sent, at the file prompt and at the map data prompt, and shown as the terminal shows it (the PC
# glyph of every character that has one, "?" for one that has none). No file is ever created.
. "$(dirname "$0")/lib.sh" "$@"

expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}
# At the file prompt (rows 21 and 22), opens a name and shows that its weapon 1 is the demo's.
open_name() {
    wait_row 22 "?"
    type_text "$1"
    keys Enter
    wait_for "Select Editing Option"
    wait_at 0 45 "$2"
    expect_colour 0 93 "$2"
    keys a
    wait_row 0 "Valdremarkton Weapon Editor"
    wait_at 3 25 "Rifle Sqd I"
    keys Escape
    wait_for "Select Editing Option"
}

# The files of the folder, leaving out those the test's own shell writes there.
data_files() { folder_files . run.sh status status.tmp stderr 'stty.*' stopped resume; }

make_demo
cd "$WORK/run" || fail "no demo folder"
cp DEMO.OB "SZENÄRIO.DAT"
cp DEMO.OB "Müller Äß.DAT"
cp DEMO.OB "Łódź.DAT"
cp DEMO.MD "KÄRTE-été.MD"
printf '\007' | dd of="KÄRTE-été.MD" bs=1 seek=0 conv=notrunc status=none
data_files >"$WORK/files.before"
cd - >/dev/null || exit 2

start_vkedit
open_name "SZENÄRIO.DAT" "SZENÄRIO.DAT"
keys p
open_name "Müller Äß.DAT" "Müller Äß.DAT"
keys p
open_name "Łódź.DAT" "?ód?.DAT"

# The map data file by its own name; an edit lands in that file.
keys o
wait_row 1 "?"
type_text "KÄRTE-été.MD"
wait_row 1 "?KÄRTE-été.MD"
keys Enter
wait_row 0 "Valdremarkton Map Data Editor"
wait_row 1 "Map Data File:      KÄRTE-été.MD"
wait_at 5 20 "     7"
keys a
wait_row 23 "?"
type_text "42"
keys Enter
wait_at 5 20 "    42"
expect_eq "$(byte_at "$WORK/run/KÄRTE-été.MD" 0)" 42 "supply level of location 0 in KÄRTE-été.MD"
keys q
wait_for "Select Editing Option"
keys q
expect_eq "$(wait_exit)" 0 "exit status"

# In LANG=C the bytes are the same, and the name shows in ASCII look-alikes.
VKEDIT_ENV="LC_ALL=C LANG=C" start_vkedit
open_name "SZENÄRIO.DAT" "SZENARIO.DAT"
keys q
expect_eq "$(wait_exit)" 0 "exit status in LANG=C"

(cd "$WORK/run" && data_files) | diff "$WORK/files.before" - >&2 || fail "the folder's files changed"
pass
