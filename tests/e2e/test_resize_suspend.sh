# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A terminal smaller than 80 x 25 shows a short message, and keys typed meanwhile are not passed
# on; back at 80 x 25 the screen is redrawn as it was. Ctrl+Z stops the program with the
# terminal given back; continued, it takes the terminal again and redraws the screen.
. "$(dirname "$0")/lib.sh" "$@"

open_demo_menu
menu=$(screen_text)

tm resize-window -t "$SESSION" -x 60 -y 20
wait_for "needs a terminal of at least 80 x 25"
wait_for "this one is 60 x 20"
screen_text | grep -qF "Select Editing Option" && fail "the menu still shows on the small terminal"
keys a                        # would open the weapon editor
sleep 0.3                     # lets the key reach the program while the terminal is small
tm resize-window -t "$SESSION" -x 70 -y 25
wait_for "this one is 70 x 25"
tm resize-window -t "$SESSION" -x 80 -y 25
wait_for "Select Editing Option"
expect_eq "$(screen_text)" "$menu" "screen after the resize"

# The "a" typed on the small terminal was not passed on (the menu is back as it was, above),
# and keys work again.
keys a
wait_row 0 "Valdremarkton Weapon Editor"
leave_and_quit Escape

# Ctrl+Z under a shell with job control.
start_vkedit --job-control
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
menu=$(screen_text)
keys C-z
deadline=$((SECONDS + TIMEOUT))
until [ -e "$WORK/run/stopped" ]; do
    [ $SECONDS -le $deadline ] || fail "vkedit did not stop on Ctrl+Z"
    sleep 0.05
done
expect_eq "$(pane '#{alternate_on}')" 0 "alternate screen while stopped"
cmp -s "$WORK/run/stty.before" "$WORK/run/stty.stopped" || fail "stty -a while stopped differs from before"
touch "$WORK/run/resume"
wait_for "Select Editing Option"
expect_eq "$(pane '#{alternate_on}')" 1 "alternate screen after fg"
expect_eq "$(screen_text)" "$menu" "screen after fg"
keys q
expect_eq "$(wait_exit)" 0 "exit status after fg"
expect_terminal_given_back
pass
