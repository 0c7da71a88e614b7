# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The division editor through the real terminal: select division 5, "g" with 300 stores the
# recon strength 250, "f" then "b" with 7 stores the delay as 107 and row 8 shows "Appears in"
# in light magenta; each value is in the file the moment it is entered and nothing else changes.
# The HQ list shows its rows in alternating colours and its "s" goes back to division 1.
. "$(dirname "$0")/lib.sh" "$@"

RECON=$(offset_of division_recon 5)
READINESS=$(offset_of division_readiness 5)  # readiness/delay

changed_offsets() { cmp -l "$WORK/before.OB" "$WORK/run/DEMO.OB" | awk '{print $1 - 1}' | tr '\n' ' '; }

open_demo_menu
keys c
wait_row 0 "Valdremarkton Division Editor"
wait_row 2 "Division Number:"
wait_at 2 25 "     1"
wait_row 16 "(w)  View Corps/Division List:"

keys s
wait_row 23 "Enter Unit Number"
wait_row 24 "?"
type_text "5"
keys Enter
wait_at 2 25 "     5"
[ "$(byte_at "$WORK/run/DEMO.OB" "$RECON")" != 250 ] || fail "the demo file already holds 250 for division 5"
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys g
wait_row 22 "Enter recon"
wait_row 23 "?"
type_text "300"
keys Enter
wait_row 9 "(g)  Recon:"
wait_at 9 25 "   250"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$RECON")" 250 "recon byte of division 5 in the file"
expect_eq "$(changed_offsets)" "$RECON " "offsets changed by the recon entry"

cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys f
wait_row 0 "(a)  Enter Readiness"
wait_row 1 "(b)  Enter Delay in Turns"
keys b
wait_row 22 "Enter Delay in Turns"
wait_row 23 "?"
type_text "7"
keys Enter
wait_at 8 5 "Appears in      "
wait_at 8 25 "     7    turns"
screen_escapes | sed -n 9p | grep -qF $'\e[95mAppears in' || fail "the delay is not shown in light magenta"
expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$READINESS")" 107 "readiness/delay byte of division 5 in the file"
expect_eq "$(changed_offsets)" "$READINESS " "offsets changed by the delay entry"

# The HQ list numbers HQ slot h as 200 + h, as it is typed into the HQ field; rows alternate
# white and light cyan and carry on across the page; "s" leaves like "q", to division 1,
# without asking for a number.
cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
keys x
wait_row 0 "    No. Name      Type      Commander     HQ           Act?   Repl   Unk2"
wait_row 22 "Press (q) to Quit or any other key to continue"
screen_escapes | sed -n 2p | grep -qF $'\e[97m   200\e[37m' || fail "first HQ row is not white"
screen_escapes | sed -n 3p | grep -qF $'\e[96m   201\e[37m' || fail "second HQ row is not light cyan"
keys Space
wait_row 1 "   221"
screen_escapes | sed -n 2p | grep -qF $'\e[96m   221\e[37m' || fail "first row of page 2 is not light cyan"
keys s
wait_row 0 "Valdremarkton Division Editor"
wait_at 2 25 "     1"
[ -z "$(row 23 | tr -d ' ')" ] || fail "a prompt is left on row 23: $(row 23)"
expect_eq "$(changed_offsets)" "" "offsets changed by the HQ list"

leave_and_quit Escape
pass
