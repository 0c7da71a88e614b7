# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Every way out gives the terminal back as it was: Ctrl+C in a line entry and in the menu (exit
# status 130), SIGINT, SIGTERM and SIGHUP sent by kill (128 + the signal), and a crash signal
# (the program dies by it, after giving the terminal back).
. "$(dirname "$0")/lib.sh" "$@"

make_demo

# Ctrl+C while the file prompt's line entry waits, with a few characters typed.
start_vkedit
wait_row 22 "?"
type_text "DEM"
wait_row 22 "?DEM"
keys C-c
expect_eq "$(wait_exit)" 130 "exit status after Ctrl+C in a line entry"
expect_terminal_given_back

# Ctrl+C in the weapon editor.
open_demo_menu
keys a
wait_row 0 "Valdremarkton Weapon Editor"
keys C-c
expect_eq "$(wait_exit)" 130 "exit status after Ctrl+C in the weapon editor"
expect_terminal_given_back
wait_for "before vkedit"

# Signals sent by kill: name, expected exit status.
for case in "INT 130" "TERM 143" "HUP 129" "ABRT 134"; do
    # shellcheck disable=SC2086  # the signal and its status, two words
    set -- $case
    open_demo_menu
    pid=$(vkedit_pid)
    [ -n "$pid" ] || fail "no pid for SIG$1"
    kill -s "$1" "$pid"
    expect_eq "$(wait_exit)" "$2" "exit status after SIG$1"
    expect_terminal_given_back
done
pass
