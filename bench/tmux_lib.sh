# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# What the benchmarks that drive the real program share: a private tmux server of 80 x 25 in a
# scratch folder removed at the end, and waits on its screen with a deadline. A script sets
# SESSION (and TIMEOUT, in seconds, when 60 is not right), sources this file and calls
# start_bench_folder with a name for its scratch folder.

TIMEOUT=${TIMEOUT:-60}

# Stops with a message unless every named program is there and tmux too.
need_programs() {
    local p
    for p in "$@"; do
        [ -x "$p" ] || { echo "bench: $p is missing; build first (make build)" >&2; exit 1; }
    done
    command -v tmux >/dev/null || { echo "bench: tmux is needed" >&2; exit 1; }
}

cleanup() {
    tmux -S "$SOCKET" kill-server >/dev/null 2>&1
    rm -rf "$WORK"
}

# WORK, a fresh scratch folder named after $1, and the tmux server's socket and settings in it.
start_bench_folder() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    SOCKET=$WORK/tmux.sock
    trap cleanup EXIT
    trap 'exit 2' INT TERM HUP
    export LC_ALL=C.UTF-8
    unset ESCDELAY LINES COLUMNS
    cat >"$WORK/tmux.conf" <<'CONF'
set -g default-terminal tmux-256color
set -g status off
set -g history-limit 100
CONF
}

tm() { tmux -S "$SOCKET" -f "$WORK/tmux.conf" "$@"; }
die() {
    echo "bench: $*" >&2
    tm capture-pane -p -t "$SESSION" >&2 2>/dev/null
    exit 1
}
row() { tm capture-pane -p -t "$SESSION" | sed -n "$(($1 + 1))p"; }
# Waits (polling every 10 ms) until the cells of row $1 from column $2 on show $3.
wait_at() {
    local deadline=$((SECONDS + TIMEOUT)) line
    while :; do
        line=$(row "$1")
        [ "${line:$2:${#3}}" = "$3" ] && return 0
        [ $SECONDS -le $deadline ] || die "timed out waiting for '$3' at ($1, $2)"
        sleep 0.01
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
