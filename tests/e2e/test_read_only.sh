# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# -R: the title line and the notice say the file is read-only; an edit in the weapon editor, the
# map terrain editor and the map data editor is refused with a notice; the three files stay
# byte-identical and no file is created.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
cd "$WORK/run" || fail "no work folder"
for f in DEMO.OB VK.MAP DEMO.MD; do cp "$f" "$WORK/before.$f"; done
listing() { folder_files "$WORK/run" stderr status 'stty.*' run.sh; }
files=$(listing)
refused="The file is open for reading only: nothing was written."

start_vkedit_with -R DEMO.OB
wait_for "Select Editing Option"
wait_at 0 45 "DEMO.OB (read-only)"
wait_row 23 "Read-only (-R): nothing will be written to this file."

# A number and a name in the weapon editor.
keys a
wait_row 0 "Valdremarkton Weapon Editor"
keys b
wait_row 22 "Enter Attack Rating"
wait_row 23 "?"
type_text "77"
keys Enter
wait_row 23 "$refused"
keys a
wait_row 23 "?"
type_text "Zzz"
keys Enter
wait_row 23 "$refused"
screen_escapes | sed -n 24p | grep -qF $'\e[95m' || fail "the refusal is not light magenta"
keys Escape
wait_for "Select Editing Option"

# The terrain map.
keys n
wait_row 0 "Valdremarkton Map Terrain Editor"
wait_row 23 "Read-only (-R): nothing will be written to this file."
keys a
wait_row 22 "Enter terrain Level"
wait_row 23 "?"
type_text "5"
keys Enter
wait_row 23 "$refused"
keys q
wait_for "Select Editing Option"

# The map data file: a field and a convert key.
open_demo_map_data
wait_row 23 "Read-only (-R): nothing will be written to this file."
keys a
wait_row 22 "Enter Supply Level"
wait_row 23 "?"
type_text "9"
keys Enter
wait_row 23 "$refused"
keys v
wait_row 23 "$refused"
leave_and_quit q

for f in DEMO.OB VK.MAP DEMO.MD; do
    cmp -s "$f" "$WORK/before.$f" || fail "$f changed under -R"
done
expect_eq "$(listing)" "$files" "files in the folder after the run"
pass
