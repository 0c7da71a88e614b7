# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Keys that come faster than the screen is drawn, through the real terminal: a text of keys sent
# at once is read in blocks, each key handled and written in order, and the screen shows where the
# last one left it. Cursor-key sequences sent by the thousand, some of them cut across two reads,
# are each one key, never Esc and letters. No frame is drawn for the keys in between.
. "$(dirname "$0")/lib.sh" "$@"

open_demo_menu
open_demo_map_data
wait_at 2 14 "           0"
# 2000 v from location 0 hand locations 1..2000 to the Allies; x then steps on to 2001. Every
# control byte from 1 to 2000 is 103 and no other byte of the file has changed.
cp "$WORK/run/DEMO.MD" "$WORK/before.MD"
tm pipe-pane -t "$SESSION" -O "cat >> '$WORK/out.bin'"
type_text "$(printf 'v%.0s' $(seq 1 2000))x"
wait_at 2 14 "        2001"
wait_at 4 20 "    21        18"
tm pipe-pane -t "$SESSION"
first=$(map_offset control 1 0)
allied=$(od -An -v -tu1 -j "$first" -N 2000 "$WORK/run/DEMO.MD" | tr -s ' ' '\n' | grep -c '^103$')
expect_eq "$allied" 2000 "Allied locations after the walk"
changed=$(cmp -l "$WORK/before.MD" "$WORK/run/DEMO.MD" |
    awk -v a="$first" '$1 - 1 < a || $1 - 1 >= a + 2000' | wc -l)
expect_eq "$changed" 0 "bytes changed outside the walk"
# A frame per key would send some 40 bytes a key; the screens in between are never drawn.
sent=$(stat -c %s "$WORK/out.bin")
[ "$sent" -lt 20000 ] || fail "$sent bytes sent for 2001 keys: frames were drawn while keys were pending"
keys q
wait_for "Select Editing Option"

# 1500 Right presses as 4500 bytes in one go, both cursor-key modes by turns: a block of input
# ends inside a sequence now and then. From weapon 1 they wrap at 98 and end on 1500 mod 98 + 1.
keys a
wait_at 2 25 "     1"
seqs=()
for ((i = 0; i < 750; i++)); do seqs+=(1b 5b 43 1b 4f 43); done
tm send-keys -t "$SESSION" -H "${seqs[@]}"
wait_at 2 25 "    31"
wait_row 0 "Valdremarkton Weapon Editor"
leave_and_quit Escape
pass
