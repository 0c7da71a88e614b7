# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A terminal made 40 x 12 while an editor is on screen (its record screen, a line entry with text
# typed, its list view, the map data editor) shows the small-terminal message and nothing of the
# editor; back at 80 x 25 the editor's screen is redrawn exactly as it was, colours and cursor
# included, and the editor goes on where it was. (Only rows 0 to 11 and columns 0 to 39 are seen
# while small, so each check looks for a text that stands there.)
. "$(dirname "$0")/lib.sh" "$@"

# The screen with its colours, and where the cursor stands.
snapshot() {
    screen_escapes
    pane '#{cursor_x},#{cursor_y}'
}

# Makes the terminal small, then large again, and checks the screen comes back as it was.
small_and_back() {
    local what=$1 before now deadline
    before=$(snapshot)
    tm resize-window -t "$SESSION" -x 40 -y 12
    wait_for "this one is 40 x 12."
    wait_for "needs a terminal of at least"
    screen_text | grep -qF "$2" && fail "$what: the editor still shows on the small terminal"
    tm resize-window -t "$SESSION" -x 80 -y 25
    deadline=$((SECONDS + TIMEOUT))
    until [ "$(snapshot)" = "$before" ]; do
        if [ $SECONDS -gt $deadline ]; then
            diff <(echo "$before" | cat -v) <(snapshot | cat -v) >&2
            fail "$what: the screen after the resize differs from the screen before"
        fi
        sleep 0.05
    done
}

open_demo_menu
keys a
wait_row 0 "Valdremarkton Weapon Editor"
keys Right
wait_at 2 25 "     2"
small_and_back "weapon editor" "Weapon Editor"
keys Right
wait_at 2 25 "     3"

# A line entry with text typed: the entry carries on after the resize.
keys b
wait_row 22 "Enter Attack Rating"
wait_row 23 "?"
type_text "6"
wait_row 23 "?6"
small_and_back "attack entry" "Weapon Editor"
type_text "1"
wait_row 23 "?61"
keys Enter
wait_at 4 25 "    61"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$(offset_of weapon_attack 3)")" 61 "attack of weapon 3 in the file"

keys v
wait_for "Press (s) to select a Weapon, (q) to Quit or any other key to continue"
small_and_back "weapon list" "No.   Name"
keys q
wait_at 2 25 "     1"
keys Escape
wait_for "Select Editing Option"

open_demo_map_data
keys y
wait_at 4 20 "     0         1"
small_and_back "map data editor" "Map Data Editor"
keys x
wait_at 4 20 "     1         1"
leave_and_quit q
pass
