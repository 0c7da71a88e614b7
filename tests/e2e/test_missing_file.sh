# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# A name that cannot be opened still leads to the menu, with a notice line in light magenta
# that says why; the weapon editor then shows empty values and "q" still quits.
. "$(dirname "$0")/lib.sh" "$@"

make_demo
start_vkedit
wait_for "Choose File to edit (enter 'q' to quit):"
wait_row 22 "?"
type_text "NOPE.OB"
keys Enter
wait_for "Select Editing Option"
wait_at 0 45 "NOPE.OB"
notice=$(screen_text | grep -F "No such file or directory") || fail "no notice saying why"
case "$notice" in
*"could not be opened"*) ;;
*) fail "notice does not say the file could not be opened: $notice" ;;
esac
screen_escapes | grep -F "No such file or directory" | grep -qF $'\e[95m' ||
    fail "notice is not light magenta"
[ -e "$WORK/run/NOPE.OB" ] && fail "the missing file was created"

quit_and_check
pass
