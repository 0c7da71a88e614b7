# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# SIGTERM, SIGHUP and SIGINT sent to the real program in an editor, in one of its line entries
# and in its list view; Ctrl+C typed in the entry and in the list; SIGTERM in the middle of a
# burst of keys. Every time the terminal modes (`stty -g`) are the same after as before, the
# normal screen is back, and the exit status is 128 + the signal. Changes entered before the
# signal are in the file, an entry cut short writes nothing. When the terminal goes away (its
# pane closed) the program ends, also when it was started with SIGHUP ignored.
. "$(dirname "$0")/lib.sh" "$@"

ATTACK_2=$(offset_of weapon_attack 2)

# As start_vkedit, recording `stty -g` before and after; $1: a command that starts vkedit.
start_wrapped() {
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    rm -f "$WORK/run/status" "$WORK/run/stty.before" "$WORK/run/stty.after" "$WORK/run/stderr"
    cat >"$WORK/run/run.sh" <<RUN
cd "$WORK/run"
stty -g > stty.before
${1:-} "$VKEDIT" 2> stderr
st=\$?
echo \$st > status.tmp
stty -g > stty.after
mv status.tmp status
exec sleep 3600
RUN
    tm new-session -d -s "$SESSION" -x 80 -y 25 "bash $WORK/run/run.sh" || fail "tmux did not start"
}

# The weapon editor on weapon 2, after its attack rating was set to 77.
to_editor() {
    make_demo
    start_wrapped "${1:-}"
    wait_row 22 "?"
    type_text "DEMO.OB"
    keys Enter
    wait_for "Select Editing Option"
    keys a
    wait_row 0 "Valdremarkton Weapon Editor"
    keys Right
    wait_at 2 25 "     2"
    keys b
    wait_row 23 "?"
    type_text "77"
    keys Enter
    wait_at 4 25 "    77"
}
# The defense rating's entry, with "5" typed and not entered.
# shellcheck disable=SC2317  # called as "to_$place" below
to_prompt() {
    to_editor
    cp "$WORK/run/DEMO.OB" "$WORK/before.OB"
    keys c
    wait_row 22 "Enter Defense Rating"
    wait_row 23 "?"
    type_text "5"
    wait_row 23 "?5"
}
# The first page of the weapon list, waiting at its prompt.
# shellcheck disable=SC2317  # called as "to_$place" below
to_list() {
    to_editor
    keys v
    wait_row 0 "    No.   Name"
    wait_for "Press (s) to select a Weapon, (q) to Quit or any other key to continue"
}

for place in editor prompt list; do
    for case in "TERM 143" "HUP 129" "INT 130"; do
        # shellcheck disable=SC2086  # the signal and its status, two words
        set -- $case
        "to_$place"
        kill -s "$1" "$(vkedit_pid)"
        expect_eq "$(wait_exit)" "$2" "exit status after SIG$1 in the $place"
        expect_terminal_given_back
        expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$ATTACK_2")" 77 \
            "attack of weapon 2 after SIG$1 in the $place"
        if [ "$place" = prompt ]; then
            cmp -s "$WORK/before.OB" "$WORK/run/DEMO.OB" ||
                fail "the entry cut short by SIG$1 wrote to the file"
        fi
    done
done

for place in prompt list; do
    "to_$place"
    keys C-c
    expect_eq "$(wait_exit)" 130 "exit status after Ctrl+C in the $place"
    expect_terminal_given_back
done

# SIGTERM while thousands of keys are still coming in: the program may be busy drawing or
# writing when it arrives, and it must still give the terminal back.
make_demo
start_wrapped
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"
open_demo_map_data
pid=$(vkedit_pid)
type_text "$(printf 'v%.0s' $(seq 1 5000))"
kill -s TERM "$pid"
expect_eq "$(wait_exit)" 143 "exit status after SIGTERM amid a burst of keys"
expect_terminal_given_back
# The terminal closed under the editor. With SIGHUP ignored (as under nohup) only the end of
# input tells; the program must end rather than wait, or spin, on a terminal that is gone. That
# run leaves through exit(), where the sanitizer build's leak check stops the process with
# ptrace; the SIGCONT that the lost terminal sends to its process group can cancel that stop
# and leave the check waiting for ever, so the leak check is off for that run alone.
for launcher in "" "env ASAN_OPTIONS=detect_leaks=0 bash -c 'trap \"\" HUP; exec \"\$0\"'"; do
    what=${launcher:+with SIGHUP ignored}
    to_editor "$launcher"
    pid=$(vkedit_pid)
    [ -z "$launcher" ] || grep -q '^SigIgn:.*[13579bdf]$' "/proc/$pid/status" || fail "SIGHUP is not ignored"
    tm kill-pane -t "$SESSION"
    deadline=$((SECONDS + TIMEOUT))
    while [ -d "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; do
        [ $SECONDS -le $deadline ] || fail "vkedit still runs after its terminal went away ${what}"
        sleep 0.05
    done
    expect_eq "$(byte_at "$WORK/run/DEMO.OB" "$ATTACK_2")" 77 \
        "attack of weapon 2 after the terminal went away ${what}"
done
pass
