# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The pool editor through the real terminal: "Esc to quit" in white; the Up arrow arrives as "H"
# and edits the Allied AA, where 32767 is stored as 32000; "i" writes the German political points
# after the preparation points in the file although listed above them; Esc goes back.
. "$(dirname "$0")/lib.sh" "$@"

word_at() { od -An -tu2 --endian=little -j "$2" -N2 "$1" | tr -d ' '; }
ALLIED_AA=$pool_allied_aa
GERMAN_POLITICAL=$pool_german_political

open_demo_menu
keys l
wait_row 0 "Valdremarkton Pool Editor"
wait_row 9 "(h)  Allied AA:"
wait_at 9 25 "$(printf '%6d' "$(word_at "$WORK/run/DEMO.OB" "$ALLIED_AA")")"
wait_row 20 "Esc to quit"
screen_escapes | sed -n 21p | grep -qF $'\e[97mEsc to quit' || fail "\"Esc to quit\" is not white"
[ "$(word_at "$WORK/run/DEMO.OB" "$ALLIED_AA")" != 32000 ] ||
    fail "the demo file already holds 32000 Allied AA"
[ "$(word_at "$WORK/run/DEMO.OB" "$GERMAN_POLITICAL")" != 555 ] ||
    fail "the demo file already holds 555 German political points"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"

keys Up
wait_row 22 "Enter Allied AA"
wait_row 23 "?"
type_text "32767"
keys Enter
wait_gone 22 "Enter Allied AA"
wait_at 9 25 " 32000"
expect_eq "$(word_at "$WORK/run/DEMO.OB" "$ALLIED_AA")" 32000 "Allied AA word in the file"

keys i
wait_row 22 "Enter German Political Points"
wait_row 23 "?"
type_text "555"
keys Enter
wait_gone 22 "Enter German Political Points"
wait_row 10 "(i)  German Political:"
wait_at 10 25 "   555"
expect_eq "$(word_at "$WORK/run/DEMO.OB" "$GERMAN_POLITICAL")" 555 "German political points in the file"
changed=$(cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' ')
expect_eq "$changed" "$ALLIED_AA $((ALLIED_AA + 1)) $GERMAN_POLITICAL $((GERMAN_POLITICAL + 1)) " \
    "offsets changed in the file"

leave_and_quit Escape
pass
