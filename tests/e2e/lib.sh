# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared helpers for the end-to-end tests: the real vkedit in a private tmux server, 80 x 25.
# A test script sources this file and is called as: bash test_x.sh <vkedit> <vkdemo> <vklayout>
set -u

VKEDIT=$(realpath "${1:?path to vkedit}")
VKDEMO=$(realpath "${2:?path to vkdemo}")
VKLAYOUT=$(realpath "${3:?path to vklayout}")
# The byte positions of the files, from the program's layout: a variable per column (its base,
# and <column>_width) and per single value (its position), and the map grid's sizes.
LAYOUT=$("$VKLAYOUT") || { echo "vklayout failed" >&2; exit 1; }
eval "$LAYOUT"
unset LAYOUT

# The position of a column's cell for a slot (offset_of weapon_attack 2), or of a single value
# (offset_of header_weather).
offset_of() {
    local base=$1 width=${1}_width
    if [ $# -ge 2 ]; then echo $((${!base} + $2 * ${!width})); else echo $((${!base})); fi
}
# The position of a map cell (X, Y) in a plane of the map data file (map_offset control 0 6),
# or in the terrain map file (map_offset terrain 10 50).
map_offset() {
    local plane=0 name=map_plane_$1
    [ "$1" = terrain ] || plane=${!name}
    echo $((plane * map_plane_size + $3 * map_width + $2))
}
TEST_NAME=$(basename "$0" .sh)
. "$(dirname "${BASH_SOURCE[0]}")/tmux_server.sh"
start_tmux_server "$(mktemp -d "${TMPDIR:-/tmp}/vkedit-e2e.XXXXXX")"
SESSION=vk
TIMEOUT=${E2E_TIMEOUT:-10}

fail() {
    echo "FAIL [$TEST_NAME]: $*" >&2
    if tm has-session -t "$SESSION" 2>/dev/null; then
        echo "--- screen ---" >&2
        tm capture-pane -p -t "$SESSION" >&2
        echo "--------------" >&2
    fi
    [ -s "$WORK/run/stderr" ] && { echo "--- stderr ---" >&2; cat "$WORK/run/stderr" >&2; }
    exit 1
}

# The demo files (DEMO.OB, VK.MAP, DEMO.MD) in a fresh folder $WORK/run.
make_demo() {
    rm -rf "$WORK/run"
    mkdir -p "$WORK/run"
    "$VKDEMO" "$WORK/run" >/dev/null || fail "vkdemo failed"
    [ -f "$WORK/run/DEMO.OB" ] || fail "vkdemo wrote no DEMO.OB"
}

# Starts vkedit in a new 80 x 25 session in $WORK/run. The pane's shell records the terminal
# modes before and after, the exit status, and the program's stderr; then it idles, so the
# screen stays as the program left it. With --job-control the shell runs vkedit as a job of its
# own, as an interactive shell does: Ctrl+Z then stops it, the shell writes the file "stopped"
# and waits for the file "resume" before it brings the job back with fg.
# VKEDIT_ENV="NAME=value ..." sets variables for vkedit alone (a locale, ESCDELAY).
# shellcheck disable=SC2120  # its one argument, --job-control, is optional
start_vkedit() {
    local jobs=""
    [ "${1:-}" = --job-control ] && jobs="set -m"
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    rm -f "$WORK/run/status" "$WORK/run/stty.before" "$WORK/run/stty.after" "$WORK/run/stderr" \
        "$WORK/run/stopped" "$WORK/run/resume"
    cat >"$WORK/run/run.sh" <<RUN
$jobs
cd "$WORK/run"
stty -a > stty.before
echo "before vkedit"
${VKEDIT_ENV:+env $VKEDIT_ENV} "$VKEDIT" 2> stderr
st=\$?
if [ -n "$jobs" ] && [ \$st -eq 148 ]; then
    stty -a > stty.stopped
    touch stopped
    while [ ! -e resume ]; do sleep 0.05; done
    fg %1
    st=\$?
fi
echo \$st > status.tmp
stty -a > stty.after
mv status.tmp status
exec sleep 3600
RUN
    tm new-session -d -s "$SESSION" -x 80 -y 25 "bash $WORK/run/run.sh" || fail "tmux did not start"
}

screen_text() { tm capture-pane -p -t "$SESSION"; }
screen_escapes() { tm capture-pane -p -e -t "$SESSION"; }
# Row r (0..24) of the screen as text.
row() { screen_text | sed -n "$(($1 + 1))p"; }
keys() { tm send-keys -t "$SESSION" "$@"; }
type_text() { tm send-keys -t "$SESSION" -l "$1"; }
pane() { tm display -p -t "$SESSION" "$1"; }

# Waits until the screen shows a text (fixed string) anywhere.
wait_for() {
    local deadline=$((SECONDS + TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        screen_text | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    fail "timed out waiting for: $1"
}

# Waits until row r begins with a text.
wait_row() {
    local deadline=$((SECONDS + TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        case "$(row "$1")" in "$2"*) return 0 ;; esac
        sleep 0.05
    done
    fail "timed out waiting for row $1 to begin with: $2 (it is: $(row "$1"))"
}

# Waits until the cells of row r from column c on show a text.
wait_at() {
    local deadline=$((SECONDS + TIMEOUT)) line
    while [ $SECONDS -le $deadline ]; do
        line=$(row "$1")
        [ "${line:$2:${#3}}" = "$3" ] && return 0
        sleep 0.05
    done
    fail "timed out waiting for '$3' at ($1, $2); row $1 is: $(row "$1")"
}

# Waits until row r no longer shows a text.
wait_gone() {
    local deadline=$((SECONDS + TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        row "$1" | grep -qF -- "$2" || return 0
        sleep 0.05
    done
    fail "timed out waiting for row $1 to lose: $2"
}

# Waits for the program to end; prints its exit status.
wait_exit() {
    # Longer than a screen wait: the sanitizer build checks for leaks on the way out, which takes
    # seconds on a busy machine.
    local deadline=$((SECONDS + 3 * TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        [ -f "$WORK/run/status" ] && { cat "$WORK/run/status"; return 0; }
        sleep 0.05
    done
    fail "vkedit did not end"
}

# The pid of vkedit, the child of the pane's shell.
vkedit_pid() {
    local deadline=$((SECONDS + TIMEOUT)) pid
    while [ $SECONDS -le $deadline ]; do
        pid=$(ps -o pid= --ppid "$(pane '#{pane_pid}')" | tr -d ' ' | head -n 1)
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.05
    done
    fail "no vkedit process"
}

expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }

# The names in folder $1, dot files too, one a line, less those matching one of the glob patterns
# after it: what `ls -A | grep -v` would list, for any name a file may have.
folder_files() {
    local dir=$1 path name pattern
    shift
    for path in "$dir"/* "$dir"/.[!.]* "$dir"/..?*; do
        [ -e "$path" ] || [ -L "$path" ] || continue
        name=${path##*/}
        for pattern in "$@"; do
            # shellcheck disable=SC2254  # the patterns are globs
            case $name in $pattern) continue 2 ;; esac
        done
        printf '%s\n' "$name"
    done
}

# After the program has ended: the modes are those it found, and the terminal is back on its
# normal screen with the cursor shown and the keypad in normal mode.
expect_terminal_given_back() {
    [ -f "$WORK/run/stty.after" ] || fail "no terminal modes recorded after the end"
    if ! cmp -s "$WORK/run/stty.before" "$WORK/run/stty.after"; then
        diff "$WORK/run/stty.before" "$WORK/run/stty.after" >&2
        fail "stty -a differs before and after"
    fi
    expect_eq "$(pane '#{alternate_on}')" 0 "alternate screen after the end"
    expect_eq "$(pane '#{cursor_flag}')" 1 "cursor shown after the end"
    expect_eq "$(pane '#{keypad_cursor_flag}')" 0 "cursor keys in normal mode after the end"
}

# From the menu: q ends the program with exit status 0 and the terminal given back.
quit_and_check() {
    keys q
    expect_eq "$(wait_exit)" 0 "exit status"
    expect_terminal_given_back
}
# The same from an editor, left by the key $1 (Escape, q) for the menu.
leave_and_quit() {
    keys "$1"
    wait_for "Select Editing Option"
    quit_and_check
}

# The screen drawn cell by cell from the changes equals the screen drawn afresh: a terminal made
# too small and then large again makes the program repaint everything from its model.
expect_same_as_full_repaint() {
    local drawn fresh deadline
    drawn=$(screen_escapes)
    tm resize-window -t "$SESSION" -x 60 -y 20
    wait_for "this one is 60 x 20"
    tm resize-window -t "$SESSION" -x 80 -y 25
    # The repaint is done when the message has gone and the screen holds still.
    deadline=$((SECONDS + TIMEOUT))
    fresh=""
    while :; do
        [ $SECONDS -le $deadline ] || fail "$1: no repaint after the resize"
        sleep 0.1
        local now
        now=$(screen_escapes)
        if [ "$now" = "$fresh" ] && ! grep -qF "needs a terminal of at least" <<<"$now"; then break; fi
        fresh=$now
    done
    if [ "$drawn" != "$fresh" ]; then
        diff <(echo "$drawn" | cat -v) <(echo "$fresh" | cat -v) >&2
        fail "$1: the screen drawn from changes differs from a full repaint"
    fi
}

# The byte at an offset of a file, as a decimal number.
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# Start, open the demo file, wait for the menu.
open_demo_menu() {
    make_demo
    start_vkedit
    wait_for "Choose File to edit (enter 'q' to quit):"
    wait_row 22 "?"
    type_text "DEMO.OB"
    keys Enter
    wait_for "Select Editing Option"
}

# From the menu, the map data editor on the demo's DEMO.MD.
open_demo_map_data() {
    keys o
    wait_row 1 "?"
    type_text "DEMO.MD"
    keys Enter
    wait_row 0 "Valdremarkton Map Data Editor"
}

pass() { echo "PASS [$TEST_NAME]"; exit 0; }

# As start_vkedit, with words for vkedit's command line: a small script in between hands them on
# exactly and then becomes vkedit itself.
start_vkedit_with() {
    local real=$VKEDIT
    printf '#!/bin/bash\nexec %q' "$real" >"$WORK/vkedit-args"
    printf ' %q' "$@" >>"$WORK/vkedit-args"
    printf '\n' >>"$WORK/vkedit-args"
    chmod +x "$WORK/vkedit-args"
    VKEDIT="$WORK/vkedit-args"
    start_vkedit
    VKEDIT=$real
}
