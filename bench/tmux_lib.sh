# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the benchmarks that drive the real program share: a private tmux server of 80 x 25 in a
# scratch folder removed at the end, and waits on its screen with a deadline. A script sets
# SESSION (and TIMEOUT, in seconds, when 60 is not right, or POLL, the waits' interval), sources
# this file and calls start_bench_folder with a name for its scratch folder.

. "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/tmux_server.sh"
TIMEOUT=60
POLL=0.01

# BUILD, the build folder $1 (build when it is empty), and its programs VKEDIT, VKDEMO and
# VKBENCH. Stops with a message unless each program named after $1 is there, and tmux too.
# shellcheck disable=SC2034  # the programs are run by the scripts that source this file
use_build() {
    local p
    BUILD=$(realpath "${1:-build}")
    VKEDIT=$BUILD/vkedit
    VKDEMO=$BUILD/vkdemo
    VKBENCH=$BUILD/vkbench
    for p in "${@:2}"; do
        [ -x "$BUILD/$p" ] || { echo "bench: $BUILD/$p is missing; build first (make build)" >&2; exit 1; }
    done
    command -v tmux >/dev/null || { echo "bench: tmux is needed" >&2; exit 1; }
}

# WORK, a fresh scratch folder named after $1, and the tmux server's socket and settings in it.
start_bench_folder() {
    start_tmux_server "$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")"
}

die() {
    echo "bench: $*" >&2
    tm capture-pane -p -t "$SESSION" >&2 2>/dev/null
    exit 1
}
row() { tm capture-pane -p -t "$SESSION" | sed -n "$(($1 + 1))p"; }
# Waits (polling every POLL seconds) until the cells of row $1 from column $2 on show $3.
wait_at() {
    local deadline=$((SECONDS + TIMEOUT)) line
    while :; do
        line=$(row "$1")
        [ "${line:$2:${#3}}" = "$3" ] && return 0
        [ $SECONDS -le $deadline ] || die "timed out waiting for '$3' at ($1, $2)"
        sleep "$POLL"
    done
}
wait_text() {
    local deadline=$((SECONDS + TIMEOUT))
    until tm capture-pane -p -t "$SESSION" | grep -qF -- "$1"; do
        [ $SECONDS -le $deadline ] || die "timed out waiting for: $1"
        sleep 0.01
    done
}
# A process's time on a CPU in nanoseconds (schedstat), finer than its clock ticks.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }

# The start of the map data walk: a fresh session of vkedit $1 in the map data editor on a fresh
# DEMO.MD (from vkdemo $2) in $WORK/run, on location 10999 handed to the Axis: the walk of 11000
# presses of v visits every location once and ends there, and only its last key can make it show
# Allied. Prints the process id.
open_walk() {
    rm -rf "$WORK/run" && mkdir -p "$WORK/run"
    "$2" "$WORK/run" >/dev/null || die "vkdemo failed"
    tm kill-session -t "$SESSION" >/dev/null 2>&1
    tm new-session -d -s "$SESSION" -x 80 -y 25 "cd '$WORK/run' && exec '$1' DEMO.OB" || die "no tmux"
    wait_at 2 0 "Select Editing Option"
    tm send-keys -t "$SESSION" o
    wait_at 1 0 "?"
    tm send-keys -t "$SESSION" -l "DEMO.MD"
    tm send-keys -t "$SESSION" Enter
    wait_at 0 0 "Valdremarkton Map Data Editor"
    tm send-keys -t "$SESSION" s
    wait_at 23 0 "?"
    tm send-keys -t "$SESSION" -l "10999"
    tm send-keys -t "$SESSION" Enter
    wait_at 2 14 "       10999"
    tm send-keys -t "$SESSION" b
    wait_at 23 0 "?"
    tm send-keys -t "$SESSION" g Enter
    wait_at 6 20 "     1    Axis"
    tm display -p -t "$SESSION" '#{pane_pid}'
}

# Everything the program writes between capture_start and capture_stop, once the output has come to
# rest: capture_stop prints its size in bytes.
capture_start() {
    : >"$WORK/out.bin"
    tm pipe-pane -t "$SESSION" -O "cat >> '$WORK/out.bin'"
}
capture_stop() {
    local size=-1 deadline=$((SECONDS + TIMEOUT))
    while [ "$(stat -c %s "$WORK/out.bin")" != "$size" ]; do
        size=$(stat -c %s "$WORK/out.bin")
        [ $SECONDS -le $deadline ] || die "the output did not come to rest"
        sleep 0.3
    done
    tm pipe-pane -t "$SESSION"
    echo "$size"
}
